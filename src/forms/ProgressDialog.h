#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

class QLabel;
class QProgressBar;

namespace kr {
class progress;
}

enum class Cancellable { No, Yes };

/// The modal box that the user sees while waiting. The user cannot close it: Cancel only kills the progress, and
/// the box stays until its owner calls accept(), since the work may be using the document until then.
class ProgressDialog : public QDialog {
    Q_OBJECT

public:
    /// Without a progress the bar only shows that something is going on.
    ProgressDialog(QWidget* parent, const QString& label, Cancellable cancellable,
                   std::shared_ptr<kr::progress> progress = {});

    /// Lets the label follow the progress's message.
    void followMessages() { m_followsMessages = true; }

    void reject() override;

private:
    void poll();

    std::shared_ptr<kr::progress> m_progress;
    QLabel* m_label;
    QProgressBar* m_bar;
    QPushButton* m_cancel = nullptr;
    QTimer m_timer;
    bool m_followsMessages = false;
};
