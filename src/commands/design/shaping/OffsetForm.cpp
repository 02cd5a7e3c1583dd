/*
 * Builds the side form for an offset and converts between its fields and OffsetSettings. An edit
 * enables Apply and emits parametersChanged, after which fromWidgets can read the fields without a
 * message. Apply and the Return key go through a range check first, and only then emit the
 * settings. Distances leave the form in millimetres, whichever unit the document displayed when
 * the form was built.
 */
#include "commands/design/shaping/OffsetForm.h"

#include "document/CADDoc.h"
#include "forms/FieldChecks.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr DimensionRange DistanceRange{0.0, 1000.0, 0.0, 100.0};

} // namespace

OffsetForm::OffsetForm(const CADDoc* doc, const OffsetSettings& settings)
    : SideForm(tr("Offset")), m_doc(doc), m_displayMM(doc->displayMM())
{
    setObjectName("OffsetForm");
    FieldGrid* fields = addFields(tr("Offset Path"));
    m_distance = fields->addLength(tr("Distance"), "distance", doc);
    m_direction = fields->addCombo(tr("Direction"), "direction", {tr("Outside"), tr("Inside")});
    m_deleteOriginal = fields->addCheckBox(tr("Delete Original"), "deleteOriginal");
    m_doNotCombine = fields->addCheckBox(tr("Process Separately"), "doNotCombine");
    m_outputBezier = fields->addCheckBox(tr("Output Bezier"), "outputBezier");
    m_squareCorners = fields->addCheckBox(tr("Square Corners"), "squareCorners");
    m_apply = addButton(tr("Apply"), "apply");
    // Filled in before the signals are connected, so that the opening values do not count as
    // edits.
    toWidgets(settings);

    connect(m_distance, &QLineEdit::textEdited, this, &OffsetForm::onEdited);
    connect(m_direction, &QComboBox::currentIndexChanged, this, &OffsetForm::onEdited);
    for (const QCheckBox* option : {m_deleteOriginal, m_doNotCombine, m_outputBezier, m_squareCorners})
        connect(option, &QCheckBox::toggled, this, &OffsetForm::onEdited);
    connect(m_apply, &QPushButton::clicked, this, &OffsetForm::onApply);
    connect(addButton(tr("Cancel"), "cancel"), &QPushButton::clicked, this, &OffsetForm::done);

    new QShortcut(Qt::Key_Return, this, this, &OffsetForm::onApply, Qt::WidgetWithChildrenShortcut);
    onEscape(this, [this] { emit done(); });
    setFocusProxy(m_distance);
    m_distance->selectAll();
}

void OffsetForm::toWidgets(const OffsetSettings& settings)
{
    writeDimension(m_distance, settings.distance, m_displayMM);
    // The enumerators double as combo indexes: Outside is 0 and Inside is 1, in the order the
    // items were added.
    m_direction->setCurrentIndex(static_cast<int>(settings.direction));
    m_deleteOriginal->setChecked(settings.deleteOriginal);
    m_doNotCombine->setChecked(settings.doNotCombine);
    m_outputBezier->setChecked(settings.outputBezier);
    m_squareCorners->setChecked(settings.squareCorners);
}

std::optional<OffsetSettings> OffsetForm::fromWidgets() const
{
    double distance = 0.0;
    std::string error;
    // The text is evaluated as an expression, in a clone of the document's context that takes the
    // form's unit.
    const auto context = m_doc->expressionContext()->cloneWithUnits(m_displayMM);
    if (!context->evaluate(m_distance->text().toStdString(), distance, error))
        return std::nullopt;

    // The limit is brought to millimetres before comparing: 1000 for a metric document, otherwise
    // 100 inches, which is 2540 mm. Zero passes.
    const double longest = m_displayMM ? DistanceRange.maxMM : fromDisplayUnits(DistanceRange.maxInch, false);
    if (distance < 0.0 || distance > longest)
        return std::nullopt;
    return withDistance(distance);
}

// Takes the distance from the caller, as fromWidgets and onApply check it in different ways; the
// rest is read from the widgets.
OffsetSettings OffsetForm::withDistance(double distance) const
{
    return {.distance = distance,
            .direction = static_cast<OffsetSettings::Direction>(m_direction->currentIndex()),
            .deleteOriginal = m_deleteOriginal->isChecked(),
            .doNotCombine = m_doNotCombine->isChecked(),
            .outputBezier = m_outputBezier->isChecked(),
            .squareCorners = m_squareCorners->isChecked()};
}

void OffsetForm::onEdited()
{
    m_apply->setEnabled(true);
    emit parametersChanged();
}

void OffsetForm::onApply()
{
    double distance = 0.0;
    if (!checkDimensionRange(this, m_distance, &distance, m_displayMM, DistanceRange, tr("Distance")))
        return;
    // Stays off until onEdited turns it on again.
    m_apply->setEnabled(false);
    emit apply(withDistance(distance));
}
