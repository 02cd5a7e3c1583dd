/*
 * Shows the relief's height at a position, and a progress bar that the relief's own signals drive.
 * showReliefProgress() brings the bar up, and a finished, reset or failed rebuild hides it.
 * Heights are read from the document at each call, in its display unit.
 */
#include "app/StatusBar.h"

#include "document/CADDoc.h"
#include "forms/Widgets.h"
#include "relief/vlArtDoc.h"

#include <QLabel>
#include <QProgressBar>

namespace {

constexpr QSize ProgressSize(220, 16);

} // namespace

StatusBar::StatusBar(const CADDoc& doc, QWidget* parent)
    : QStatusBar(parent), m_doc(doc), m_height(named<QLabel>("reliefHeight")),
      m_progress(named<QProgressBar>("reliefProgress"))
{
    m_progress->setFormat(tr("Building model %p%"));
    m_progress->setFixedSize(ProgressSize);
    addPermanentWidget(m_progress);
    addPermanentWidget(m_height);
    m_progress->hide();

    const vlArtDoc* relief = doc.artDoc().get();
    connect(relief, &vlArtDoc::calculationProgress, this, &StatusBar::showReliefProgress);
    connect(relief, &vlArtDoc::compositeRebuilt, m_progress, &QWidget::hide);
    connect(relief, &vlArtDoc::compositeReset, m_progress, &QWidget::hide);
    connect(relief, &vlArtDoc::rebuildFailed, m_progress, &QWidget::hide);
}

void StatusBar::showHeightAt(const QPointF& position)
{
    const double height = m_doc.artDoc()->heightAt(position.x(), position.y());
    // There is no height to show here, so the last one is cleared rather than left standing.
    if (height <= art::relief::Empty) {
        clearHeight();
        return;
    }
    // Millimetres get three decimals and other units four: 1.5 reads 1.500 or 1.5000.
    const QString number = QString::number(height * m_doc.displayScale(), 'f', m_doc.displayMM() ? 3 : 4);
    m_height->setText(tr("Height: %1 %2").arg(number, m_doc.displayUnitName()));
}

void StatusBar::clearHeight()
{
    m_height->clear();
}

void StatusBar::announceUpdate(int revision, const QString& buildDate)
{
    auto* notice =
        named<QLabel>("updateNotice", tr("An update is available: revision %1 of %2.").arg(revision).arg(buildDate));
    // A label would otherwise detect markup in the date by itself and render it.
    notice->setTextFormat(Qt::PlainText);
    addWidget(notice);
}

void StatusBar::showReliefProgress(int done, int total)
{
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    // The last step hides the bar: 49 of 50 shows it, 50 of 50 does not. 0 of 0 hides it too,
    // where a range of 0 to 0 would show as a busy indicator.
    m_progress->setVisible(done < total);
}
