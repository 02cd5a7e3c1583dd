#pragma once

// The one place that knows which Qt this is: it brings in QRhi, QShader and QRhiWidget. The widget came with Qt 6.7;
// for older versions there is a stand-in with the members that we use.

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
#include <rhi/qrhi.h>
#else
#include <QtGui/private/qrhi_p.h>
#include <QtGui/private/qrhigles2_p.h>
#include <QtGui/private/qrhinull_p.h>
#include <QtGui/private/qshader_p.h>
#endif

#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
#include <QRhiWidget>
#else

#include <QOffscreenSurface>
#include <QPainter>
#include <QWidget>

#include <memory>

/// Renders to a texture, reads it back and paints that. It has the OpenGL and Null back ends; any other fails.
class QRhiWidget : public QWidget {
    Q_OBJECT

public:
    enum class Api { Null, OpenGL, Metal, Vulkan, Direct3D11, Direct3D12 };

    explicit QRhiWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    Api api() const { return m_api; }
    /// Has an effect only before the first frame.
    void setApi(Api api) { m_api = api; }

    /// Renders a frame. Null when that fails.
    QImage grabFramebuffer()
    {
        const QSize pixels = (size() * devicePixelRatio()).expandedTo({1, 1});
        const bool resized = !m_target || m_target->pixelSize() != pixels;
        QRhiCommandBuffer* commands = nullptr;
        if (!ensureRhi() || (resized && !createTarget(pixels)) ||
            m_rhi->beginOffscreenFrame(&commands) != QRhi::FrameOpSuccess) {
            emit renderFailed();
            return {};
        }
        if (resized)
            initialize(commands);
        render(commands);
        return endFrame(commands);
    }

signals:
    void renderFailed();

protected:
    /// Called before the first frame and whenever the render target is new.
    virtual void initialize(QRhiCommandBuffer*) {}
    virtual void render(QRhiCommandBuffer*) {}
    /// Qt's widget calls this before it changes its QRhi. The stand-in keeps one for life.
    virtual void releaseResources() {}

    QRhi* rhi() const { return m_rhi.get(); }
    QRhiRenderTarget* renderTarget() const { return m_target.get(); }

    void paintEvent(QPaintEvent*) override
    {
        const QImage frame = grabFramebuffer();
        QPainter(this).drawImage(rect(), frame);
    }

private:
    bool ensureRhi()
    {
        if (m_triedRhi)
            return m_rhi != nullptr;
        m_triedRhi = true;
        if (m_api == Api::OpenGL) {
            m_surface.reset(QRhiGles2InitParams::newFallbackSurface());
            QRhiGles2InitParams parameters;
            parameters.fallbackSurface = m_surface.get();
            m_rhi.reset(QRhi::create(QRhi::OpenGLES2, &parameters));
        } else if (m_api == Api::Null) {
            QRhiNullInitParams parameters;
            m_rhi.reset(QRhi::create(QRhi::Null, &parameters));
        }
        return m_rhi != nullptr;
    }

    bool createTarget(const QSize& pixels)
    {
        m_target.reset();
        m_colour.reset(m_rhi->newTexture(QRhiTexture::RGBA8, pixels, 1,
                                         QRhiTexture::RenderTarget | QRhiTexture::UsedAsTransferSource));
        m_depth.reset(m_rhi->newRenderBuffer(QRhiRenderBuffer::DepthStencil, pixels));
        if (!m_colour->create() || !m_depth->create())
            return false;
        m_target.reset(m_rhi->newTextureRenderTarget({QRhiColorAttachment(m_colour.get()), m_depth.get()}));
        // Pipelines refer to the descriptor, so it outlives every resize.
        if (!m_pass)
            m_pass.reset(m_target->newCompatibleRenderPassDescriptor());
        m_target->setRenderPassDescriptor(m_pass.get());
        if (!m_target->create())
            m_target.reset();
        return m_target != nullptr;
    }

    QImage endFrame(QRhiCommandBuffer* commands)
    {
        QRhiReadbackResult result;
        QRhiResourceUpdateBatch* readBack = m_rhi->nextResourceUpdateBatch();
        readBack->readBackTexture({m_colour.get()}, &result);
        commands->resourceUpdate(readBack);
        m_rhi->endOffscreenFrame();
        // The format and pixel ratio that Qt's widget gives its frames.
        const QImage frame(reinterpret_cast<const uchar*>(result.data.constData()), result.pixelSize.width(),
                           result.pixelSize.height(), QImage::Format_RGBA8888_Premultiplied);
        QImage upright = m_rhi->isYUpInFramebuffer() ? frame.mirrored() : frame.copy();
        upright.setDevicePixelRatio(devicePixelRatio());
        return upright;
    }

    Api m_api = Api::OpenGL;
    bool m_triedRhi = false;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QRhi> m_rhi;
    std::unique_ptr<QRhiTexture> m_colour;
    std::unique_ptr<QRhiRenderBuffer> m_depth;
    std::unique_ptr<QRhiRenderPassDescriptor> m_pass;
    std::unique_ptr<QRhiTextureRenderTarget> m_target;
};

#endif
