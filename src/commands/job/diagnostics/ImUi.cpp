/*
 * Keeps a dialog's widgets in step with a builder function that is run again after each
 * interaction. Widgets live in m_widgets under an id made from kind, depth and label; a frame
 * marks those that it mentions, puts them into the innermost open layout again and discards the
 * rest. A signal goes to onWidgetInteraction(), which lets the widget's handler write the bound
 * variable, notes the id in m_interactionId and runs frames until no interaction is left. Keyboard
 * focus and the first sizing are handled by an event filter on the dialog.
 */
#include "commands/job/diagnostics/ImUi.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace {

constexpr int TitleExtraPoints = 2;

// A label would otherwise guess the format and could show text that looks like HTML as rich text.
void showPlainText(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

/// The widget may be in the middle of the very signal that caused this frame, so it cannot be deleted here.
void discard(QWidget* widget)
{
    widget->blockSignals(true);
    widget->hide();
    widget->deleteLater();
}

// The pointer is null when the widget was deleted after it was registered. A widget in a disabled
// scope counts as disabled, so Tab passes over it.
bool takesTabFocus(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

} // namespace

ImUi::ImUi(QWidget* dialog, Builder builder) : QObject(dialog), m_dialog(dialog), m_builder(std::move(builder))
{
    dialog->installEventFilter(this);
    // The builder runs before the constructor returns, so all that it refers to must exist by
    // then.
    rebuild();
}

ImUi::~ImUi()
{
    // After close() the widgets are left to the dialog, their parent.
    if (std::exchange(m_closing, true))
        return;
    // Deleting a container deletes the widgets inside it. Their QPointers turn null, and deleting
    // null does nothing.
    for (auto& [id, entry] : m_widgets)
        delete entry.widget.data();
}

void ImUi::close()
{
    // Set first: it ends the loop in rebuild() and makes onWidgetInteraction() ignore signals that
    // still arrive while the dialog closes.
    m_closing = true;
    for (auto& [id, entry] : m_widgets)
        entry.widget->blockSignals(true);
    m_dialog->close();
}

// Splits at the first ##: "6##number" is shown as "6" and identified by "number". Without the mark
// the whole label serves as both, so changing its text makes a new widget.
ImUi::Label ImUi::parseLabel(const QString& label)
{
    const qsizetype mark = label.indexOf("##");
    if (mark < 0)
        return {label, label.toStdString()};
    return {label.left(mark), label.mid(mark + 2).toStdString()};
}

// An "Ok" button inside two scopes gets "button_2_Ok". Two widgets of one kind with the same label
// at the same depth share an id, and so are one widget, which ends up at the later place.
std::string ImUi::makeId(const char* kind, const std::string& idPart) const
{
    return fmt::format("{}_{}_{}", kind, m_layoutStack.size(), idPart);
}

// Frames

void ImUi::rebuild()
{
    // A signal that arrives while a frame runs has already left its id in m_interactionId, and the
    // loop below sees it. Running a frame inside a frame would upset the layout stack and the
    // marks.
    if (m_building)
        return;
    // The rollback clears the flag even when the builder throws.
    const QScopedValueRollback building(m_building, true);
    // What the builder does about an interaction shows only in a further frame.
    do
        runFrame();
    while (!std::exchange(m_interactionId, {}).empty() && !m_closing);
}

void ImUi::runFrame()
{
    // Scope ids are built from this counter and m_lastId, so both must start alike in each frame
    // for the containers to be found again.
    m_layoutCounter = 0;
    m_lastId.clear();
    m_tabOrder.clear();
    for (auto& [id, entry] : m_widgets)
        entry.used = false;

    if (m_builder)
        m_builder(this);
    // Comes after the builder, when the widgets still in use have moved out of any container that
    // is about to be discarded.
    removeStaleWidgets();
}

void ImUi::removeStaleWidgets()
{
    for (auto each = m_widgets.begin(); each != m_widgets.end();) {
        if (each->second.used) {
            ++each;
        } else {
            discard(each->second.widget);
            each = m_widgets.erase(each);
        }
    }
}

// Buttons, checkboxes and text inputs all signal here, and sender() tells them apart. The handler
// runs before the frames, so the builder already sees the new value.
void ImUi::onWidgetInteraction()
{
    if (m_closing)
        return;
    for (auto& [id, entry] : m_widgets) {
        if (entry.widget != sender())
            continue;
        m_interactionId = id;
        if (entry.interactionHandler)
            entry.interactionHandler();
    }
    // Kept outside the loop because a frame may erase entries from the map.
    rebuild();
}

// Scopes

template <class Widget>
Widget* ImUi::getOrCreate(const std::string& id)
{
    // A new id gets an empty entry here. References to entries stay valid while others are added,
    // since a std::map does not move its elements; bindOnFinish() depends on that.
    WidgetEntry& entry = m_widgets[id];
    if (!entry.widget) {
        entry.widget = new Widget(m_dialog);
        entry.widget->setObjectName(QString::fromStdString(id));
    }
    entry.used = true;
    // The cast needs an id to stand for the same widget class in each frame, which is what the
    // kind at its start is for.
    return static_cast<Widget*>(entry.widget.data());
}

void ImUi::beginVertical(bool enabled, int margins)
{
    beginScope(Qt::Vertical, enabled, margins);
}

void ImUi::beginHorizontal(bool enabled, int margins)
{
    beginScope(Qt::Horizontal, enabled, margins);
}

void ImUi::endVertical()
{
    endScope("ImUi: endVertical() called without matching beginVertical()");
}

void ImUi::endHorizontal()
{
    endScope("ImUi: endHorizontal() called without matching beginHorizontal()");
}

void ImUi::beginScope(Qt::Orientation orientation, bool enabled, int margins)
{
    const bool vertical = orientation == Qt::Vertical;
    // A scope has no label, so it is known by its direction, its number in the frame and the id
    // before it. The first vertical scope is "layout_v_0_". If the id before it changes, the scope
    // gets a new container and its widgets move there.
    m_lastId = fmt::format("layout_{}_{}_{}", vertical ? 'v' : 'h', m_layoutCounter++, m_lastId);

    auto* container = getOrCreate<QWidget>(m_lastId);
    if (!container->layout())
        new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, container);
    container->layout()->setContentsMargins(margins, margins, margins, margins);
    container->setEnabled(enabled);

    // The margins are cleared so that those of the outermost scope are the only ones around the
    // content. A layout that the dialog already has is used as it is.
    if (!m_dialog->layout())
        (new QVBoxLayout(m_dialog))->setContentsMargins({});
    (m_layoutStack.empty() ? m_dialog->layout() : m_layoutStack.back())->addWidget(container);
    // The stack's size is part of the widget ids, so a scope left open would give the next frame's
    // widgets other ids.
    m_layoutStack.push_back(container->layout());
}

void ImUi::endScope(const char* complaint)
{
    if (m_layoutStack.empty())
        throw std::runtime_error(complaint);
    m_layoutStack.pop_back();
}

// Every frame adds its widgets again in the order of the calls, so a widget that appears between
// two others also lands between them on the screen.
void ImUi::addToLayout(const std::string& id, QWidget* widget)
{
    if (m_layoutStack.empty())
        throw std::runtime_error(
            "ImUi: No layout context. You must call beginVertical() or beginHorizontal() before adding widgets.");
    // A widget that is in a layout already moves to the end of this one.
    m_layoutStack.back()->addWidget(widget);
    m_lastId = id;
}

// Widgets

void ImUi::title(const QString& label)
{
    const auto [shown, idPart] = parseLabel(label);
    const std::string id = makeId("title", idPart);
    auto* widget = getOrCreate<QLabel>(id);

    // Starts from the dialog's font, not the label's own, which would grow by two points with
    // every frame.
    QFont font = m_dialog->font();
    font.setWeight(QFont::Bold);
    font.setPointSize(font.pointSize() + TitleExtraPoints);
    widget->setFont(font);
    showPlainText(widget, shown);
    addToLayout(id, widget);
}

void ImUi::text(const QString& label)
{
    const auto [shown, idPart] = parseLabel(label);
    const std::string id = makeId("text", idPart);
    auto* widget = getOrCreate<QLabel>(id);
    showPlainText(widget, shown);
    addToLayout(id, widget);
}

void ImUi::spacer(int height)
{
    // The height is the id, so spacers at one depth need different heights to be separate widgets.
    const std::string id = makeId("spacer", fmt::format("spacer_{}", height));
    auto* widget = getOrCreate<QWidget>(id);
    widget->setFixedHeight(height);
    addToLayout(id, widget);
}

void ImUi::expandingSpacer(Qt::Orientation orientation, int size)
{
    const bool vertical = orientation == Qt::Vertical;
    const std::string id = makeId("expandingspacer", fmt::format("expanding_spacer_{}_{}", size, vertical ? 'v' : 'h'));
    auto* widget = getOrCreate<QWidget>(id);
    if (vertical) {
        widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
        widget->setMinimumHeight(size);
    } else {
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        widget->setMinimumWidth(size);
    }
    addToLayout(id, widget);
}

bool ImUi::button(const QString& label)
{
    const auto [shown, idPart] = parseLabel(label);
    const std::string id = makeId("button", idPart);
    auto* widget = getOrCreate<QPushButton>(id);
    widget->setText(shown);
    // Otherwise Return in a text input would also press the first button.
    widget->setAutoDefault(false);
    // This runs in every frame; without the unique connection one click would call the slot once
    // for each frame so far.
    connect(widget, &QPushButton::clicked, this, &ImUi::onWidgetInteraction, Qt::UniqueConnection);
    addToLayout(id, widget);
    registerTabOrder(widget);
    // rebuild() clears the id after the frame, so a click is reported once.
    return id == m_interactionId;
}

void ImUi::checkbox(const QString& label, bool* value)
{
    const auto [shown, idPart] = parseLabel(label);
    const std::string id = makeId("checkbox", idPart);
    auto* widget = getOrCreate<QCheckBox>(id);
    widget->setText(shown);
    if (value) {
        // Showing the variable is no interaction: it would take the place of the click that this frame reports.
        const QSignalBlocker quiet(widget);
        widget->setChecked(*value);
        // Set anew in each frame, as the builder may pass another variable.
        m_widgets[id].interactionHandler = [widget, value] { *value = widget->isChecked(); };
    }
    connect(widget, &QCheckBox::toggled, this, &ImUi::onWidgetInteraction, Qt::UniqueConnection);
    addToLayout(id, widget);
    registerTabOrder(widget);
}

bool ImUi::textInput(const QString& label, QString* value, Commit commit)
{
    const auto [shown, idPart] = parseLabel(label);
    const std::string id = makeId("textinput_string", idPart);
    auto* field = getOrCreate<QLineEdit>(id);
    if (shown.isEmpty())
        addToLayout(id, field);
    else
        addToLayout(id + "_container", labelledField(id, shown, field));
    registerTabOrder(field);

    // The signal differs between the two commit modes, and the connections below are made anew in
    // each frame. Dropping the old ones also keeps setText() from counting as typing. With a null
    // variable the field stays unconnected.
    field->disconnect(this);
    if (!value)
        return false;
    if (commit == Commit::OnFinish)
        return bindOnFinish(m_widgets[id], field, value);
    bindLive(m_widgets[id], field, value);
    return false;
}

QWidget* ImUi::labelledField(const std::string& id, const QString& caption, QLineEdit* field)
{
    auto* container = getOrCreate<QWidget>(id + "_container");
    if (!container->layout())
        (new QHBoxLayout(container))->setContentsMargins({});
    auto* label = getOrCreate<QLabel>(id + "_label");
    showPlainText(label, caption);
    container->layout()->addWidget(label);
    container->layout()->addWidget(field);
    return container;
}

// Settles whether the field or the variable is newer. A finished edit has already been written by
// the handler. Otherwise a variable that differs from lastShownText was changed by the program and
// goes into the field, even over typed text. If only the field differs, its text is taken: with
// "test" in the variable and "abc" typed, a frame caused by another widget stores "abc" and
// returns true.
bool ImUi::bindOnFinish(WidgetEntry& entry, QLineEdit* field, QString* value)
{
    // Taken and cleared in one step, so that one edit is reported in one frame.
    bool edited = std::exchange(entry.committed, false);
    if (!edited && *value != entry.lastShownText) {
        field->setText(*value);
    } else if (!edited && field->text() != *value) {
        *value = field->text();
        edited = true;
    }
    entry.lastShownText = *value;

    // The handler is stored in the entry that it refers to, so it cannot outlive it.
    entry.interactionHandler = [&entry, field, value] {
        *value = field->text();
        entry.committed = true;
    };
    connect(field, &QLineEdit::editingFinished, this, &ImUi::onWidgetInteraction);
    return edited;
}

void ImUi::bindLive(WidgetEntry& entry, QLineEdit* field, QString* value)
{
    // Setting the same text again would move the cursor.
    if (field->text() != *value)
        field->setText(*value);
    // Keeps the state that bindOnFinish() compares up to date, in case the field changes its
    // commit mode.
    entry.lastShownText = *value;
    entry.committed = false;

    entry.interactionHandler = [field, value] { *value = field->text(); };
    // Connected after setText(), so that showing the variable does not start another frame.
    connect(field, &QLineEdit::textChanged, this, &ImUi::onWidgetInteraction);
}

// The dialog's events

void ImUi::registerTabOrder(QWidget* widget)
{
    m_tabOrder.emplace_back(widget);
    qDebug() << "ImUi: Registering widget for tab order:" << widget << widget->metaObject()->className()
             << "FocusPolicy:" << widget->focusPolicy();
}

bool ImUi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !m_layoutScheduled)
        scheduleLayout();
    if (event->type() == QEvent::KeyPress) {
        // Returning true keeps Qt from moving the focus a second time.
        if (const int key = static_cast<QKeyEvent*>(event)->key(); key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            moveFocus(key);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ImUi::scheduleLayout()
{
    qDebug() << "ImUi: Dialog shown, scheduling layout adjustment";
    m_layoutScheduled = true;
    // Waits until control is back in the event loop, when the show event has been dealt with. With
    // this object as the context, the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] {
        qDebug() << "ImUi: Performing deferred layout adjustment";
        m_dialog->updateGeometry();
        m_dialog->adjustSize();
    });
}

void ImUi::moveFocus(int key)
{
    QWidget* const focused = QApplication::focusWidget();
    qDebug() << "ImUi: Tab key pressed, handling manually";
    qDebug() << "ImUi: Currently focused:" << focused;

    QList<QWidget*> stops(m_tabOrder.begin(), m_tabOrder.end());
    stops.removeIf([](const QWidget* widget) { return !takesTabFocus(widget); });
    if (focused)
        qDebug() << "ImUi: Found" << stops.size() << "focusable widgets";
    // Also keeps the remainder below from dividing by zero.
    if (stops.isEmpty())
        return;

    qsizetype next = 0;
    if (focused) {
        const qsizetype current = stops.indexOf(focused);
        qDebug() << "ImUi: Current widget index:" << current;
        // Wraps at both ends. With five stops, Tab goes from 4 to 0 and Backtab from 0 to 4. If
        // the focus is on a widget outside the list, current is -1, and Tab goes to 0 and Backtab
        // to 4.
        next = key == Qt::Key_Tab ? (current + 1) % stops.size() : (current < 1 ? stops.size() : current) - 1;
        qDebug() << "ImUi: Next widget index:" << next << "widget:" << stops[next]->metaObject()->className();
    } else {
        qDebug() << "ImUi: Setting initial focus to" << stops[next]->metaObject()->className();
    }
    stops[next]->setFocus(Qt::OtherFocusReason);
}
