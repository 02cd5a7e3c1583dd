#pragma once

#include <QPointF>
#include <QStatusBar>

class CADDoc;
class QLabel;
class QProgressBar;

/// The bottom line of the window: the relief's height under the pointer, the progress of its rebuild, and news of an
/// update.
class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusBar(const CADDoc& doc, QWidget* parent = nullptr);

    void showHeightAt(const QPointF& position);
    void clearHeight();
    void announceUpdate(int revision, const QString& buildDate);

private:
    void showReliefProgress(int done, int total);

    const CADDoc& m_doc;
    QLabel* m_height;
    QProgressBar* m_progress;
};
