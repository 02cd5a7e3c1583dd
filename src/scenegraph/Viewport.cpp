/*
 * Connects a Qt widget to the scene: input events become plain structs for the hooks, and each
 * frame lets the hooks change the state before the renderer draws it. Input and render hooks work
 * on the same m_state through a RenderContext, so what an input hook changes is there for the next
 * frame. The renderer is made for one QRhi, and is dropped in releaseResources or replaced in
 * initialize when that QRhi changes.
 */
#include "scenegraph/Viewport.h"

#include "foundation/Stopwatch.h"
#include "scenegraph/Renderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <utility>

namespace sg {
namespace {

// Qt reports no button for move events, so a move hook gets None even during a drag.
MouseButton buttonOf(const QMouseEvent& event)
{
    switch (event.button()) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::None;
    }
}

MouseEvent plainEvent(const QMouseEvent& event, const QPointF& moved = {})
{
    return {float(event.position().x()),
            float(event.position().y()),
            float(moved.x()),
            float(moved.y()),
            buttonOf(event),
            event.modifiers().testFlag(Qt::ShiftModifier),
            event.modifiers().testFlag(Qt::ControlModifier),
            event.modifiers().testFlag(Qt::AltModifier)};
}

} // namespace

std::optional<QRhiWidget::Api> selectRhiApi(const QByteArray& value)
{
    using Api = QRhiWidget::Api;
    static constexpr std::pair<const char*, Api> names[] = {
        {"null", Api::Null},        {"opengl", Api::OpenGL},
        {"gl", Api::OpenGL},        {"metal", Api::Metal},
        {"vulkan", Api::Vulkan},    {"vk", Api::Vulkan},
        {"d3d11", Api::Direct3D11}, {"direct3d11", Api::Direct3D11},
        {"d3d12", Api::Direct3D12}, {"direct3d12", Api::Direct3D12},
    };
    // Case and outer spaces don't matter: " VK " selects Vulkan. Empty, "auto" and unknown values
    // all give none, but the unknown ones also log a warning.
    const QByteArray wanted = value.trimmed().toLower();
    for (const auto& [name, api] : names) {
        if (wanted == name)
            return api;
    }
    if (!wanted.isEmpty() && wanted != "auto")
        qWarning("Ignoring unknown QT6_TEST_RHI value '%s'", value.constData());
    return std::nullopt;
}

Viewport::Viewport(QWidget* parent) : QRhiWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is down.
    setMouseTracking(true);
    if (const auto api = selectRhiApi(qgetenv("QT6_TEST_RHI")))
        setApi(*api);
}

// Defined here because the header only declares Renderer, and unique_ptr needs the whole type to
// delete it. Members go before the base class, so the renderer is gone before the widget's QRhi.
Viewport::~Viewport() = default;

// Event is deduced from the hook alone, which lets callers pass a braced list as the event. An
// unset hook counts as not handled.
template <class Event>
bool Viewport::forward(const InputHook<Event>& hook, const Event& event)
{
    RenderContext context(m_state);
    const bool handled = hook && hook(context, event);
    if (handled)
        update();
    return handled;
}

void Viewport::mousePressEvent(QMouseEvent* event)
{
    // The next move is measured from here.
    m_lastMouse = event->position();
    forward(m_pressHook, plainEvent(*event));
}

void Viewport::mouseReleaseEvent(QMouseEvent* event)
{
    forward(m_releaseHook, plainEvent(*event));
}

void Viewport::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF before = std::exchange(m_lastMouse, event->position());
    forward(m_moveHook, plainEvent(*event, event->position() - before));
}

void Viewport::wheelEvent(QWheelEvent* event)
{
    // The vertical angle comes first, and the pixel distance is used only when that is 0. A purely
    // sideways scroll leaves 0 and does not reach the hook, yet it is accepted and so stays out of
    // the parent.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y();
    if (delta != 0)
        forward(m_wheelHook, {float(event->position().x()), float(event->position().y()), float(delta)});
    event->accept();
}

void Viewport::keyPressEvent(QKeyEvent* event)
{
    if (!forward(m_keyHook, {event->key(), true}))
        QRhiWidget::keyPressEvent(event);
}

void Viewport::initialize(QRhiCommandBuffer*)
{
    // A resize brings a new target but can keep the QRhi; then the renderer and all that it has
    // uploaded stay.
    if (!m_renderer || !m_renderer->belongsTo(rhi()))
        m_renderer = std::make_unique<Renderer>(*rhi(), renderTarget()->renderPassDescriptor());
}

void Viewport::releaseResources()
{
    m_renderer.reset();
}

void Viewport::render(QRhiCommandBuffer* commands)
{
    if (!m_renderer)
        initialize(commands);
    RenderContext context(m_state);
    camera().setViewportSize(float(width()), float(height()));
    // The new size is remembered even when no hook is set, so a hook set later waits for the next
    // change. m_lastSize starts at 0 by 0, which makes the first frame of a visible size count as
    // a change.
    if (std::exchange(m_lastSize, size()) != size() && m_resizeHook)
        m_resizeHook(context, float(width()), float(height()));

    const kr::Stopwatch stopwatch;
    if (m_renderHook)
        m_renderHook(context);
    const double hookTime = stopwatch.Milliseconds();
    m_stats = m_renderer->renderFrame(m_state, *commands, *renderTarget());
    // renderFrame's result replaces all of m_stats, so the times go in afterwards. With 2 ms in
    // the hook and 5 ms in total, cb is 2 and flush is 3.
    m_stats.cb = hookTime;
    m_stats.flush = stopwatch.Milliseconds() - hookTime;
    logFrame(m_stats);
}

} // namespace sg
