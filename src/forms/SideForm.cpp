#include "forms/SideForm.h"

#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int Margin = 12;

} // namespace

SideForm::SideForm(const QString& title, QWidget* parent)
    : QWidget(parent), m_title(named<QLabel>("title", title)), m_body(new QVBoxLayout), m_buttons(new QHBoxLayout)
{
    setTitleStyle(m_title);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, 0, Margin, Margin);
    layout->setSpacing(Margin);
    layout->addWidget(m_title);
    layout->addLayout(m_body);
    layout->addLayout(m_buttons);
    layout->addStretch(1);
    m_body->setSpacing(8);
    m_buttons->setSpacing(6);
}

void SideForm::setTitle(const QString& title)
{
    m_title->setText(title);
}

QLabel* SideForm::addText(const QString& text, const QString& objectName)
{
    auto* label = named<QLabel>(objectName, text);
    label->setWordWrap(true);
    m_body->addWidget(label);
    return label;
}

QGroupBox* SideForm::addGroup(const QString& title, const QString& objectName)
{
    auto* group = named<QGroupBox>(objectName, title);
    m_body->addWidget(group);
    return group;
}

FieldGrid* SideForm::addFields(const QString& title, const QString& objectName)
{
    if (!title.isEmpty())
        return new FieldGrid(addGroup(title, objectName));
    auto* grid = new FieldGrid;
    m_body->addLayout(grid);
    return grid;
}

QPushButton* SideForm::addButton(const QString& text, const QString& objectName)
{
    auto* button = named<QPushButton>(objectName, text);
    m_buttons->addWidget(button);
    return button;
}

QDialogButtonBox* SideForm::addOkCancel()
{
    auto* buttons = named<QDialogButtonBox>("buttonBox", QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_buttons->addWidget(buttons);
    return buttons;
}
