/*
 * Shows a modal wait box that polls a shared progress object from a timer instead of waiting for
 * signals from it. Each tick moves the bar and, once followMessages() has been called, may change
 * the label. Cancel goes through reject(), which stops the work but does not close the dialog.
 */
#include "forms/ProgressDialog.h"

#include "forms/Widgets.h"
#include "foundation/progress.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int BarSteps = 1000;
constexpr int BarWidth = 320;
constexpr int PollMilliseconds = 50;

} // namespace

ProgressDialog::ProgressDialog(QWidget* parent, const QString& label, Cancellable cancellable,
                               std::shared_ptr<kr::progress> progress)
    : QDialog(parent ? parent->window() : nullptr), m_progress(std::move(progress)),
      m_label(named<QLabel>("label", label)), m_bar(named<QProgressBar>("bar"))
{
    setObjectName("ProgressDialog");
    setWindowTitle(label);
    setModal(true);

    m_label->setTextFormat(Qt::PlainText);
    // A range of 0 to 0 puts QProgressBar in its busy state, for work that reports no fraction.
    m_bar->setRange(0, m_progress ? BarSteps : 0);
    m_bar->setMinimumWidth(BarWidth);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    if (m_progress && cancellable == Cancellable::Yes) {
        m_cancel = named<QPushButton>("cancel", tr("Cancel"));
        layout->addWidget(m_cancel, 0, Qt::AlignRight);
        connect(m_cancel, &QPushButton::clicked, this, &ProgressDialog::reject);
    }
    prepareDialog(this);

    if (m_progress) {
        connect(&m_timer, &QTimer::timeout, this, &ProgressDialog::poll);
        m_timer.start(PollMilliseconds);
    }
}

void ProgressDialog::reject()
{
    // Escape and the window's close button end up here too. m_cancel exists only when m_progress
    // does, so this test also guards the call to Kill().
    if (!m_cancel)
        return;
    m_progress->Kill();
    m_cancel->setEnabled(false);
}

void ProgressDialog::poll()
{
    kr::progress::message_ptr message;
    const double fraction = m_progress->Fraction(message);
    // A fraction that is not finite leaves the bar alone. Others are clamped, so 0.4567 gives 456
    // and 1.2 gives 1000.
    if (std::isfinite(fraction))
        m_bar->setValue(static_cast<int>(std::clamp(fraction, 0.0, 1.0) * BarSteps));
    if (m_followsMessages && message && !message->empty())
        m_label->setText(QString::fromStdWString(*message));
}
