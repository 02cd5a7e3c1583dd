/*
 * Lays out a picture beside two depth fields and moves their values to and from parameters. Fields
 * are filled in the document's display unit, and reading checks each depth against its range
 * before comparing the two.
 */
#include "commands/toolpath/controls/DepthsGroup.h"

#include "cad2d/Parameter.h"
#include "commands/toolpath/controls/FieldReader.h"
#include "document/CADDoc.h"
#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

constexpr int PictureGap = 6;

} // namespace

DepthsGroup::DepthsGroup(const QString& title, const QString& picturePath, const Field& start, const Field& end,
                         const CADDoc* doc)
    : QGroupBox(title), m_doc(doc), m_picture(named<QLabel>("image")), m_fields(new FieldGrid)
{
    setObjectName("depthGroupBox");
    setPicture(m_picture, picturePath);
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_picture, 0, Qt::AlignTop);
    row->addSpacing(PictureGap);
    // Hands the grid, made without a parent, over to the row, which belongs to the group.
    row->addLayout(m_fields, 1);
    m_start = addDepth(start, 0.0);
    // The end link fills in the stock's thickness as a positive depth, whatever its sign in the
    // document.
    m_end = addDepth(end, std::abs(doc->thickness()));
}

QLineEdit* DepthsGroup::addDepth(const Field& field, double linkedDepth)
{
    QLineEdit* edit = m_fields->addLength(field.caption, field.objectName, m_doc);
    if (!field.linkText.isEmpty()) {
        auto* link = named<QLabel>(field.linkName, field.linkText);
        // The depth is fixed when the link is made, but the display unit is asked for at each
        // click.
        makeLinkLabel(link, [this, edit, linkedDepth] { writeDimension(edit, linkedDepth, m_doc->displayMM()); });
        m_fields->addFullRow(link);
        m_fields->setAlignment(link, Qt::AlignRight);
    }
    return edit;
}

void DepthsGroup::setLook(const QString& picturePath, const QString& startCaption, const QString& endCaption)
{
    setPicture(m_picture, picturePath);
    m_fields->captionOf(m_start)->setText(startCaption);
    m_fields->captionOf(m_end)->setText(endCaption);
}

void DepthsGroup::write(const Parameter& start, const Parameter& end)
{
    writeParameter(m_start, start, m_doc->displayMM());
    writeParameter(m_end, end, m_doc->displayMM());
}

bool DepthsGroup::read(Parameter& start, Parameter& end, const DimensionRange& startRange,
                       const DimensionRange& endRange)
{
    const FieldReader reader(m_doc);
    // Stops at the first check that fails, so at most one field is refused at a time. Equal depths
    // pass.
    return reader.depth(m_start, start, startRange, tr("Start Depth")) &&
           reader.depth(m_end, end, endRange, tr("Max Depth")) &&
           (start.value <= end.value || refuseField(window(), m_end, tr("Max Depth must be greater than Start Depth")));
}
