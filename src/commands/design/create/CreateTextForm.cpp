/*
 * Keeps a working copy of a text's format in step with the fields and tells its owner when to use
 * it. Edits mark the form as changed and restart a timer; when it runs out, the fields are read
 * quietly and changed() goes out. Apply, Done and Convert read them at once and show a message if
 * a number is refused. Font choices enter the copy immediately, the other format values only when
 * the fields are read, and the arc switches are read when the owner asks for them.
 */
#include "commands/design/create/CreateTextForm.h"

#include "document/CADDoc.h"
#include "forms/FieldChecks.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

constexpr std::chrono::milliseconds PauseInTyping{500};
constexpr DimensionRange HeightRange{0.1, 3048.0, 0.004, 120.0};
// The format stores spacing as a factor and the field shows it as a percentage, so 1.25 appears as
// 125.
constexpr double Percent = 100.0;
constexpr double MinSpacingPercent = 10.0;
constexpr double MaxSpacingPercent = 1000.0;
/// Keeps the longest font name from widening the pane.
constexpr int FontNameLetters = 12;

QString spacingText(double spacing)
{
    return formatNumber(spacing * Percent, 1);
}

// Empty when the expression cannot be evaluated or lies outside the range, whose limits are
// themselves allowed. The reason is dropped, since this runs while the user may still be typing.
std::optional<double> typedHeight(const QString& text, const ExpressionContext& context)
{
    bool ok = false;
    std::string reason;
    const double height = context.evaluateValue(text.toStdString(), ok, reason);
    return ok && height >= HeightRange.minMM && height <= HeightRange.maxMM ? std::optional(height) : std::nullopt;
}

std::optional<double> typedSpacing(const QString& text, const ExpressionContext& context)
{
    bool ok = false;
    std::string reason;
    const double percent = context.evaluateNoUnits(text.toStdString(), ok, reason);
    // The limits apply to the percentage, before the division: 150 gives 1.5, and accepted factors
    // run from 0.1 to 10.
    if (ok && percent >= MinSpacingPercent && percent <= MaxSpacingPercent)
        return percent / Percent;
    return std::nullopt;
}

} // namespace

CreateTextForm::CreateTextForm(const CADDoc* doc, const TextFormat& format, const TextArc& arc)
    : SideForm(tr("Create Text")), m_doc(doc), m_format(format)
{
    setObjectName("CreateTextForm");
    addTextFields();
    addArcGroup(arc);
    addConvertGroup();
    connect(addButton(tr("Apply"), "apply"), &QPushButton::clicked, this, &CreateTextForm::onApply);
    connect(addButton(tr("Done"), "done"), &QPushButton::clicked, this, &CreateTextForm::onDone);

    // The fields are filled before they are watched; the other way round, filling them would count
    // as an edit and start the timer.
    updateFields();
    watchFields();
    setFocusProxy(m_text);
    m_text->selectAll();
}

void CreateTextForm::addTextFields()
{
    FieldGrid* fields = addFields();
    m_text = fields->addText(tr("Text:"), "text");

    m_font = named<QFontComboBox>("font");
    m_font->setFontFilters(QFontComboBox::ScalableFonts);
    m_font->setEditable(false);
    // The width follows the minimum length set next, not the longest name in the list.
    m_font->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_font->setMinimumContentsLength(FontNameLetters);
    fields->addRow(tr("Font:"), m_font);

    m_bold = named<QCheckBox>("bold", tr("Bold"));
    m_italics = named<QCheckBox>("italics", tr("Italics"));
    auto* styles = new QHBoxLayout(new QWidget);
    styles->setContentsMargins({});
    styles->addWidget(m_bold);
    styles->addWidget(m_italics, 1);
    fields->addRow({}, styles->parentWidget());

    m_height = fields->addLength(tr("Font Height:"), "fontHeight", m_doc);
    m_spacing = fields->addNumber(tr("Spacing:"), "spacing", m_doc, "%");
    m_alignment = fields->addCombo(tr("Alignment:"), "alignment", {tr("Left"), tr("Center"), tr("Right")});
}

void CreateTextForm::addArcGroup(const TextArc& arc)
{
    // The group's own check box is the switch for the arc.
    m_onArc = addGroup(tr("Text on an Arc"), "arcEnabled");
    m_onArc->setCheckable(true);
    m_onArc->setChecked(arc.enabled);

    auto* fields = new FieldGrid(m_onArc);
    m_onBottom = fields->addCheckBox(tr("Text on Bottom"), "textOnBottom");
    m_onBottom->setChecked(arc.onBottom);
    auto* hint = new QLabel(tr("Drag the red markers to place the text and the center of its arc. "
                               "Hold Shift to move both."));
    hint->setWordWrap(true);
    fields->addFullRow(hint);
}

void CreateTextForm::addConvertGroup()
{
    FieldGrid* fields = addFields(tr("Curves"));
    const QCheckBox* groupLetters = fields->addCheckBox(tr("Group Letters"), "groupLetters");
    auto* convert = named<QPushButton>("convertToCurves", tr("Convert to Curves"));
    fields->addFullRow(convert);
    // The box is read at the click, so the signal carries its state at that moment. A refused
    // number stops the conversion.
    connect(convert, &QPushButton::clicked, this, [this, groupLetters] {
        if (checkFields())
            emit convertToCurves(groupLetters->isChecked());
    });
}

void CreateTextForm::updateFields()
{
    m_text->setText(m_format.text);
    m_font->setCurrentFont(m_format.font);
    m_bold->setChecked(m_format.font.bold());
    m_italics->setChecked(m_format.font.italic());
    writeDimension(m_height, m_format.height, m_doc->displayMM());
    writeText(m_spacing, spacingText(m_format.spacing));
    // The combo's order must match the values of TextAlignment, because readFields() casts the
    // index straight back. A value with no entry, such as 3 or -1, selects the first one, and the
    // next read stores that.
    const int alignment = static_cast<int>(m_format.alignment);
    m_alignment->setCurrentIndex(alignment > 0 && alignment < m_alignment->count() ? alignment : 0);
}

void CreateTextForm::watchFields()
{
    // Each edit restarts the wait, so a burst of typing leads to one update, half a second after
    // its last key.
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseInTyping);
    connect(&m_pause, &QTimer::timeout, this, &CreateTextForm::flushChanges);

    for (QLineEdit* edit : {m_text, m_height, m_spacing})
        connect(edit, &QLineEdit::textChanged, this, &CreateTextForm::onEdited);
    connect(m_alignment, &QComboBox::currentIndexChanged, this, &CreateTextForm::onEdited);
    connect(m_onArc, &QGroupBox::toggled, this, &CreateTextForm::onEdited);
    connect(m_onBottom, &QCheckBox::toggled, this, &CreateTextForm::onEdited);

    // These go through readFont(), which rebuilds the font and then calls onEdited() itself.
    connect(m_font, &QComboBox::currentIndexChanged, this, &CreateTextForm::readFont);
    connect(m_bold, &QCheckBox::toggled, this, &CreateTextForm::readFont);
    connect(m_italics, &QCheckBox::toggled, this, &CreateTextForm::readFont);

    // Enter finishes the run from the wording, but only applies the value from a number field.
    connect(m_text, &QLineEdit::returnPressed, this, &CreateTextForm::onDone);
    connect(m_height, &QLineEdit::returnPressed, this, &CreateTextForm::onApply);
    connect(m_spacing, &QLineEdit::returnPressed, this, &CreateTextForm::onApply);
}

TextArc CreateTextForm::withArcChoices(TextArc arc) const
{
    // Centre and radius pass through as the caller gave them.
    arc.enabled = m_onArc->isChecked();
    arc.onBottom = m_onBottom->isChecked();
    return arc;
}

void CreateTextForm::flushChanges()
{
    // A refused number leaves the change pending, so a later call tries again. The timer does not
    // restart by itself; that takes another edit.
    if (!m_changed || !readFields())
        return;
    // Cleared before the signal, so that a flush made while it is being handled does not emit
    // again.
    setNotChanged();
    emit changed();
}

void CreateTextForm::setNotChanged()
{
    m_changed = false;
    m_pause.stop();
}

void CreateTextForm::onEdited()
{
    m_changed = true;
    m_pause.start();
}

/// Starts from a fresh font, since a style name left over from the old one would override bold and italics.
void CreateTextForm::readFont()
{
    m_format.font = QFont(m_font->currentFont().family(), m_format.font.pointSize(),
                          m_bold->isChecked() ? QFont::Bold : QFont::Normal, m_italics->isChecked());
    onEdited();
}

/// Shows no message and leaves the fields alone, for the user may still be typing. False when a number will not do,
/// in which case the earlier one stays.
bool CreateTextForm::readFields()
{
    const ExpressionContext& context = *m_doc->expressionContext();
    // Compares texts, not numbers: if the display rounds 12.70004 to 12.7, an untouched field
    // keeps 12.70004. An untouched value also skips the range check, so one outside the limits
    // survives.
    const bool sameHeight = m_height->text() == formatDimension(m_format.height, m_doc->displayMM());
    const bool sameSpacing = m_spacing->text() == spacingText(m_format.spacing);
    const std::optional<double> height = sameHeight ? m_format.height : typedHeight(m_height->text(), context);
    const std::optional<double> spacing = sameSpacing ? m_format.spacing : typedSpacing(m_spacing->text(), context);

    m_format.text = m_text->text();
    // Good values are stored even when another is refused: with a valid height and a bad spacing,
    // the height is taken and the result is still false.
    m_format.height = height.value_or(m_format.height);
    m_format.spacing = spacing.value_or(m_format.spacing);
    m_format.alignment = static_cast<TextAlignment>(m_alignment->currentIndex());
    // Tests whether both values are present, not whether they differ from zero.
    return height && spacing;
}

/// As readFields(), but tells the user what is wrong.
bool CreateTextForm::checkFields()
{
    double checked = 0.0;
    // The quiet read comes first, so the checks with messages run only after a refusal. They stop
    // at the first field that fails; once both pass, the fields are read again to fill the format.
    return readFields() ||
           (checkDimensionRange(this, m_height, &checked, m_doc->displayMM(), HeightRange, tr("Font Height")) &&
            checkRange(this, m_spacing, &checked, MinSpacingPercent, MaxSpacingPercent, tr("Spacing")) && readFields());
}

void CreateTextForm::onApply()
{
    if (!checkFields())
        return;
    // Stops the timer too, or changed() would follow for the edit that apply() already covers. The
    // signal goes out even when nothing was edited.
    setNotChanged();
    emit apply();
}

void CreateTextForm::onDone()
{
    if (!checkFields())
        return;
    // A pending edit is announced before done(), while the owner is still listening.
    flushChanges();
    emit done();
}
