#pragma once

#include "elements/TextLayout.h"
#include "forms/SideForm.h"

#include <QTimer>

class CADDoc;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;

/// Edits the wording, font, size and arc of a text. A value whose field the user leaves alone is kept exactly.
class CreateTextForm : public SideForm {
    Q_OBJECT

public:
    CreateTextForm(const CADDoc* doc, const TextFormat& format, const TextArc& arc);

    /// As last read from the fields, which happens before each of the signals.
    const TextFormat& format() const { return m_format; }
    /// `arc` with the form's two switches. Its centre is placed in the view.
    TextArc withArcChoices(TextArc arc) const;

    /// Emits changed() now for an edit that is still waiting for the pause in typing.
    void flushChanges();
    /// Applies what is pending and emits done(), unless a field is refused.
    void onDone();

signals:
    /// The user has paused after an edit, and the values are valid.
    void changed();
    void apply();
    void done();
    void convertToCurves(bool groupLetters);

private:
    void addTextFields();
    void addArcGroup(const TextArc& arc);
    void addConvertGroup();
    void updateFields();
    void watchFields();

    void readFont();
    bool readFields();
    bool checkFields();
    void setNotChanged();
    void onEdited();
    void onApply();

    const CADDoc* m_doc;
    TextFormat m_format;
    QTimer m_pause;
    bool m_changed = false;

    QLineEdit* m_text = nullptr;
    QFontComboBox* m_font = nullptr;
    QCheckBox* m_bold = nullptr;
    QCheckBox* m_italics = nullptr;
    QLineEdit* m_height = nullptr;
    QLineEdit* m_spacing = nullptr;
    QComboBox* m_alignment = nullptr;
    QGroupBox* m_onArc = nullptr;
    QCheckBox* m_onBottom = nullptr;
};
