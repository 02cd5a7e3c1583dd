#pragma once

#include <QDialog>

class QCheckBox;
class QTextEdit;

/// Shows and edits a design's notes, which are plain text.
class EditNotesDialog : public QDialog {
    Q_OBJECT

public:
    explicit EditNotesDialog(QWidget* parent);

    void setNotes(const QString& text, bool showOnLoad);
    /// Paragraphs are separated by U+2029, as files store them.
    QString notes() const;
    bool showOnLoad() const;

private:
    QTextEdit* m_text;
    QCheckBox* m_showOnLoad;
};
