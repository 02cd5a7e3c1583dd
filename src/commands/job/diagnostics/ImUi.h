#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QLayout;
class QLineEdit;

/// Fills a dialog from a function that describes all of it, and that is called again after every interaction.
///
/// Each call is a frame. A widget lasts as long as frame after frame mentions it by the same kind, depth and label;
/// the label "shown##id" lets its text change. Widgets go inside a scope, and a frame closes the scopes that it opens
/// unless it calls close(). Misuse throws std::runtime_error.
class ImUi : public QObject {
    Q_OBJECT

public:
    using Builder = std::function<void(ImUi*)>;

    /// When a text input writes into its variable.
    enum class Commit { Live, OnFinish };

    /// Runs the first frame.
    ImUi(QWidget* dialog, Builder builder);
    ~ImUi() override;

    void beginVertical(bool enabled, int margins);
    void endVertical();
    void beginHorizontal(bool enabled, int margins);
    void endHorizontal();

    void title(const QString& label);
    void text(const QString& label);
    void spacer(int height);
    void expandingSpacer(Qt::Orientation orientation, int size);
    /// True in the frame that follows its click.
    bool button(const QString& label);

    // A bound variable must outlive this object, or be null.

    void checkbox(const QString& label, bool* value);
    /// With Commit::OnFinish, true in the frame in which the user's text has reached the variable.
    bool textInput(const QString& label, QString* value, Commit commit);

    /// Closes the dialog. No frame follows.
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A widget, or the container of a scope.
    struct WidgetEntry {
        QPointer<QWidget> widget;
        bool used = false;
        /// Runs when the widget signals, before the frames.
        std::function<void()> interactionHandler;
        QString lastShownText;
        bool committed = false;
    };

    struct Label {
        QString shown;
        std::string idPart;
    };

    static Label parseLabel(const QString& label);
    std::string makeId(const char* kind, const std::string& idPart) const;

    // Frames
    void rebuild();
    void runFrame();
    void removeStaleWidgets();
    void onWidgetInteraction();

    // Scopes and widgets
    template <class Widget>
    Widget* getOrCreate(const std::string& id);
    void beginScope(Qt::Orientation orientation, bool enabled, int margins);
    void endScope(const char* complaint);
    void addToLayout(const std::string& id, QWidget* widget);
    QWidget* labelledField(const std::string& id, const QString& caption, QLineEdit* field);
    bool bindOnFinish(WidgetEntry& entry, QLineEdit* field, QString* value);
    void bindLive(WidgetEntry& entry, QLineEdit* field, QString* value);

    // The dialog's events
    void registerTabOrder(QWidget* widget);
    void scheduleLayout();
    void moveFocus(int key);

    QWidget* m_dialog;
    Builder m_builder;
    std::map<std::string, WidgetEntry> m_widgets;
    /// The open scopes, innermost last.
    std::vector<QLayout*> m_layoutStack;
    std::vector<QPointer<QWidget>> m_tabOrder;
    int m_layoutCounter = 0;
    std::string m_lastId;
    /// Of the widget whose signal caused the present frame.
    std::string m_interactionId;
    bool m_building = false;
    bool m_layoutScheduled = false;
    bool m_closing = false;
};
