/*
 * Narrows a list of command names as the user types and reports the one that is current. Every
 * change of the text refills the list and selects its first row, so Return takes the first match
 * at once. Return and a click on an item both end in accept(), and chosenCommand() reads the
 * current row.
 */
#include "app/CommandPalette.h"

#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace {

constexpr QSize PaletteSize(420, 360);

} // namespace

CommandPalette::CommandPalette(QWidget* parent, QStringList commandNames)
    : QDialog(parent), m_names(std::move(commandNames)), m_filter(named<QLineEdit>("filter")),
      m_list(named<QListWidget>("commands"))
{
    setObjectName("CommandPalette");
    setWindowTitle(tr("Command Palette"));
    m_filter->setPlaceholderText(tr("Type a command name"));
    // The keyboard focus stays in the text field, which lets Up and Down through to
    // keyPressEvent().
    m_list->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    layout->addWidget(m_list);
    resize(PaletteSize);

    connect(m_filter, &QLineEdit::textChanged, this, &CommandPalette::showMatches);
    connect(m_filter, &QLineEdit::returnPressed, this, &CommandPalette::accept);
    connect(m_list, &QListWidget::itemClicked, this, &CommandPalette::accept);
    showMatches({});
}

QString CommandPalette::chosenCommand() const
{
    return m_list->currentItem() ? m_list->currentItem()->text() : QString();
}

void CommandPalette::accept()
{
    if (m_list->currentItem())
        QDialog::accept();
}

void CommandPalette::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        QDialog::keyPressEvent(event);
        return;
    }
    const int row = m_list->currentRow() + (event->key() == Qt::Key_Down ? 1 : -1);
    // The selection stops at either end: with 3 rows, Down on row 2 gives 3 and changes nothing.
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
}

void CommandPalette::showMatches(const QString& typed)
{
    // Spaces are dropped, so that "model move" finds "ModelMove".
    const QString wanted = QString(typed).remove(' ');
    QStringList matches = m_names.filter(wanted, Qt::CaseInsensitive);
    // A name typed in full must come first, or "Move" could not be told from "ModelMove".
    std::ranges::stable_partition(matches,
                                  [&](const QString& name) { return name.startsWith(wanted, Qt::CaseInsensitive); });
    m_list->clear();
    m_list->addItems(matches);
    // With no match there is still no current item, which is what accept() and chosenCommand()
    // test.
    m_list->setCurrentRow(0);
}
