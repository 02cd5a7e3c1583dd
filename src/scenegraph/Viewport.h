#pragma once

#include "scenegraph/FrameStats.h"
#include "scenegraph/InputEvents.h"
#include "scenegraph/RenderContext.h"
#include "scenegraph/RhiSupport.h"

#include <functional>

namespace sg {

class Renderer;

/// The back end that a value of QT6_TEST_RHI names; none when the default is to stay.
std::optional<QRhiWidget::Api> selectRhiApi(const QByteArray& value);

/// A 3-D view that knows nothing of what it shows: hooks fill each frame and answer the input.
class Viewport : public QRhiWidget {
    Q_OBJECT

public:
    /// Returning true asks for a new frame.
    template <class Event>
    using InputHook = std::function<bool(RenderContext&, const Event&)>;
    using RenderHook = std::function<void(RenderContext&)>;
    using ResizeHook = std::function<void(RenderContext&, float width, float height)>;

    explicit Viewport(QWidget* parent = nullptr);
    ~Viewport() override;

    void setRenderHook(RenderHook hook) { m_renderHook = std::move(hook); }
    void setMousePressHook(InputHook<MouseEvent> hook) { m_pressHook = std::move(hook); }
    void setMouseMoveHook(InputHook<MouseEvent> hook) { m_moveHook = std::move(hook); }
    void setMouseReleaseHook(InputHook<MouseEvent> hook) { m_releaseHook = std::move(hook); }
    void setWheelHook(InputHook<WheelEvent> hook) { m_wheelHook = std::move(hook); }
    /// A key that the hook declines goes on to the parent.
    void setKeyHook(InputHook<KeyEvent> hook) { m_keyHook = std::move(hook); }
    /// Called before the first frame of each new size.
    void setResizeHook(ResizeHook hook) { m_resizeHook = std::move(hook); }

    Camera& camera() { return m_state.camera; }
    const FrameStats& lastFrameStats() const { return m_stats; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void initialize(QRhiCommandBuffer* commands) override;
    void render(QRhiCommandBuffer* commands) override;
    void releaseResources() override;

private:
    template <class Event>
    bool forward(const InputHook<Event>& hook, const Event& event);

    RenderState m_state;
    std::unique_ptr<Renderer> m_renderer;
    FrameStats m_stats;
    QPointF m_lastMouse;
    QSize m_lastSize{0, 0};

    RenderHook m_renderHook;
    InputHook<MouseEvent> m_pressHook;
    InputHook<MouseEvent> m_moveHook;
    InputHook<MouseEvent> m_releaseHook;
    InputHook<WheelEvent> m_wheelHook;
    InputHook<KeyEvent> m_keyHook;
    ResizeHook m_resizeHook;
};

} // namespace sg
