#pragma once

#include "view/DocScene.h"
#include "view/DragTarget.h"

class TempItem;

/// A drag that shows a band from its start to the pointer, and hands over the rectangle when it ends.
class RubberBand : public DragTarget {
public:
    using Handler = std::function<void(const QRectF& rect, BandMode mode, CADMouseEvent& release)>;

    RubberBand(const QPointF& start, Handler handler) : m_start(start), m_handler(std::move(handler)) {}

    void move(CADMouseEvent& event) override;
    void end(CADMouseEvent& event) override;
    void abort() override { m_item.reset(); }

private:
    QPointF m_start;
    Handler m_handler;
    std::shared_ptr<TempItem> m_item;
};
