#pragma once

#include <QWidget>

class FieldGrid;
class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

/// The frame of a form that a command docks beside the view: a title, a body, and a row of buttons right below it.
/// In a low window only the body scrolls. A subclass fills it from top to bottom in its constructor.
class SideForm : public QWidget {
    Q_OBJECT

public:
    explicit SideForm(const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    int heightForWidth(int width) const override;

    QVBoxLayout* body() const { return m_body; }
    /// A paragraph that wraps.
    QLabel* addText(const QString& text, const QString& objectName = {});
    /// An empty group box, to be given a layout.
    QGroupBox* addGroup(const QString& title, const QString& objectName = {});
    /// Rows of fields, in a group box when there is a title. That box is the grid's parentWidget().
    FieldGrid* addFields(const QString& title = {}, const QString& objectName = {});

    QPushButton* addButton(const QString& text, const QString& objectName);
    /// Named "buttonBox".
    QDialogButtonBox* addOkCancel();

private:
    QLabel* m_title;
    QVBoxLayout* m_body;
    QHBoxLayout* m_buttons;
};
