/*
 * Shows one of two scenes in a 3-D viewport, the relief or the simulated stock, as
 * m_simulationMode says. Simulation data is left in a single slot under m_dataMutex, and a worker
 * builds a new picture from it and swaps that in whole, so painting never waits for the building.
 * Two counters, one of data received and one of data prepared, tell whether the picture is up to
 * date and when a postponed camera fit can be made. Changes that may come often only set m_redraw,
 * which a timer turns into a repaint.
 */
#include "commands/simulate/SimulationWidget.h"

#include "app/VelmoraWindow.h"
#include "commands/simulate/StockMaterials.h"
#include "document/CADDoc.h"
#include "foundation/Log.h"
#include "foundation/async_task_loop.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTimer>

#include <fmt/format.h>

#include <new>
#include <utility>

namespace {

// Caps the repaints asked for through m_redraw at about 33 a second.
constexpr int PollMilliseconds = 30;
constexpr float FieldOfView = 30.0f;
constexpr QVector3D FromAbove(0, 0, 1);
/// What stands this far above the stock is drawn red.
constexpr float StockTopAllowance = 0.01f;

constexpr sg::Colour grey(float level)
{
    return {level / 255, level / 255, level / 255, 1};
}

constexpr sg::Colour BackdropColour = grey(241);
constexpr sg::Colour GridColour = grey(192);
constexpr sg::Colour CutterColour{1.0f, 0.55f, 0.6f, 1.0f};
constexpr sg::Colour CutColour{0, 1, 0, 1};
constexpr sg::Colour RapidColour{1, 0, 0, 1};

QVector3D toVector(const Point& p)
{
    return {float(p.x), float(p.y), float(p.z)};
}

void addStock(sg::RenderContext& context, const sg::GeometryPtr& surface, int material, double stockTop)
{
    context.addSurface(surface, stockMaterialTexture(material), float(stockTop) + StockTopAllowance, true);
}

void addLines(sg::RenderContext& context, const GeometrySet& lines, const sg::Colour& colour)
{
    for (const GeometrySet::Entry& line : lines.entries) {
        if (line.geometry)
            context.addLines(line.geometry, colour);
    }
}

} // namespace

SimulationWidget::SimulationWidget(const CADDoc* document, QWidget* parent) : sg::Viewport(parent), m_document(document)
{
    setObjectName("simulationView");
    auto* pollTimer = new QTimer(this);
    connect(pollTimer, &QTimer::timeout, this, &SimulationWidget::poll);
    pollTimer->start(PollMilliseconds);
    // Queued, because the failure shows in the middle of painting.
    connect(this, &QRhiWidget::renderFailed, this, &SimulationWidget::reportMissingGraphics, Qt::QueuedConnection);

    camera().setProjection(sg::Camera::Perspective);
    camera().setFov(FieldOfView);
    camera().setViewDirection(FromAbove);
    installHooks();
    setFocusPolicy(Qt::ClickFocus);

    // Another job would otherwise show where the last one lay, and at its size.
    if (document) {
        // Only clears the flag; renderScene() does the fitting in the next frame, so both signals
        // for one document cost a single fit.
        const auto refit = [this] {
            m_fitted = false;
            update();
        };
        connect(document, &CADDoc::documentSizeChanged, this, refit);
        connect(document, &CADDoc::fileLoaded, this, refit);
    }
}

SimulationWidget::~SimulationWidget() = default;

SimulationWidget* SimulationWidget::createFor(VelmoraWindow* window)
{
    auto* view = new SimulationWidget(window->document(), window);
    connect(view, &SimulationWidget::loadDataError, window, &VelmoraWindow::loadDataError);
    connect(view, &SimulationWidget::openGlError, window, &VelmoraWindow::openGlError);
    return view;
}

void SimulationWidget::installHooks()
{
    setRenderHook([this](sg::RenderContext& context) { renderScene(context); });
    setMousePressHook([this](sg::RenderContext&, const sg::MouseEvent& event) {
        m_input.press(event);
        return true;
    });
    setMouseMoveHook([this](auto& context, const auto& event) { return m_input.move(context.camera(), event); });
    setMouseReleaseHook([this](sg::RenderContext&, const sg::MouseEvent&) {
        m_input.release();
        return true;
    });
    setWheelHook([this](auto& context, const auto& event) { return m_input.wheel(context.camera(), event); });
    setResizeHook([this](sg::RenderContext&, float, float) { m_redraw = true; });
}

/// However much data has come since the last time, it costs one frame.
void SimulationWidget::poll()
{
    // The worker may skip numbers, hence the comparison by order. If the fit awaits 7 and the
    // worker goes from 6 straight to 8, the fit is still made.
    if (m_fitAwaits != 0 && m_prepared >= m_fitAwaits) {
        m_fitAwaits = 0;
        fitCamera();
        m_redraw = true;
    }
    // The flag is cleared before the repaint is asked for, so a change the worker reports after
    // this point is kept for the next tick.
    if (m_redraw.exchange(false))
        update();
}

void SimulationWidget::reportMissingGraphics()
{
    // The failure may be signalled more than once, but the label and the layout must be made only
    // once.
    if (std::exchange(m_graphicsMissing, true))
        return;
    const QString message = tr("The 3D view is not available because the graphics system could not be started.");
    auto* label = new QLabel(message, this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    (new QVBoxLayout(this))->addWidget(label);
    emit openGlError(message);
}

void SimulationWidget::fitToWindow()
{
    // The number is that of the newest data handed over. The fit below uses what is there now, and
    // poll() repeats it once that data has become a picture.
    m_fitAwaits = isPreparing() ? m_received.load() : 0;
    // The view may have been resized, or be about to be shown, since its last frame.
    camera().setViewportSize(float(width()), float(height()));
    fitCamera();
    update();
}

void SimulationWidget::resetView()
{
    // The direction comes first, so that the fit is worked out for the view from above.
    camera().setViewDirection(FromAbove);
    fitToWindow();
}

void SimulationWidget::fitCamera()
{
    const kr::Bounds box = sceneBounds();
    camera().fitToBox(toVector(box.min), toVector(box.max));
}

QStringList SimulationWidget::getMaterials() const
{
    return stockMaterialNames();
}

void SimulationWidget::setMaterial(int index)
{
    // Choosing the material already in use neither signals nor repaints.
    if (std::exchange(m_material, index) == index)
        return;
    emit materialChanged();
    update();
}

void SimulationWidget::setShowFlag(bool& flag, bool show)
{
    flag = show;
    emit changed();
    update();
}

void SimulationWidget::renderScene(sg::RenderContext& context)
{
    // Asked for here because rhi() gives null until the widget has been initialised, which is
    // certain by the time a frame is drawn.
    if (m_backendLabel.isEmpty())
        m_backendLabel = QString("%1 (%2)").arg(QString::fromUtf8(rhi()->driverInfo().deviceName),
                                                QString::fromUtf8(rhi()->backendName()));
    context.setBackgroundGradient({BackdropColour, BackdropColour, BackdropColour, BackdropColour});
    // The vector runs from the target to the camera, so the light turns with the view.
    context.setLightDirection(camera().position() - camera().target());

    if (!std::exchange(m_fitted, true))
        fitCamera();
    // Worked out afresh for every frame, since the model, cutter or picture may have changed since
    // the last one.
    const kr::Bounds box = sceneBounds();
    camera().setBounds(toVector(box.min), toVector(box.max));

    if (m_simulationMode) {
        drawSimulation(context);
    } else {
        drawGrid(context);
        drawModel(context);
    }
}

bool SimulationWidget::hasGrid() const
{
    return !m_simulationMode && m_document && m_document->gridEnabled();
}

void SimulationWidget::drawGrid(sg::RenderContext& context)
{
    if (!hasGrid())
        return;
    for (const auto& line : m_grid.lines(m_document->width(), m_document->height(), m_document->gridSpacing()))
        context.addLines(line, GridColour);
}

void SimulationWidget::drawModel(sg::RenderContext& context) const
{
    if (m_showSimulation)
        addStock(context, m_model, m_material, m_stockHeight);
}

void SimulationWidget::drawSimulation(sg::RenderContext& context) const
{
    // One pointer serves the whole frame: the worker may swap in another picture meanwhile, yet
    // tiles and lines stay alive and belong together.
    const PicturePtr shown = picture();
    if (m_showCutter && m_cutter)
        context.addTriangles(m_cutter, CutterColour);
    if (m_showSimulation) {
        for (const GeometrySet::Entry& tile : shown->tiles.entries)
            addStock(context, tile.geometry, m_material, shown->stockTop);
    }
    // With the stock hidden as well, there would be nothing left to see.
    if (m_showToolpath || !m_showSimulation)
        addLines(context, shown->cutLines, CutColour);
    if (showRapids())
        addLines(context, shown->rapidLines, RapidColour);
}

/// Just what belongs to the mode in force: the relief lies in the design's coordinates, the simulation in the
/// machine's.
kr::Bounds SimulationWidget::sceneBounds() const
{
    // Starts out invalid and grows with each part that exists. With nothing to show it stays so,
    // and the unit cube at the end stands in, giving the camera a box with a size.
    kr::Bounds box;
    if (hasGrid())
        box.Include(StockGrid::bounds(m_document->width(), m_document->height()));
    if (const sg::GeometryPtr& solid = m_simulationMode ? m_cutter : m_model)
        box.Include(solid->bounds());
    if (m_simulationMode) {
        const PicturePtr shown = picture();
        for (const GeometrySet* set : {&shown->tiles, &shown->cutLines, &shown->rapidLines})
            box.Include(set->box);
    }
    return box.IsValid() ? box : kr::Bounds({0, 0, 0}, {1, 1, 1});
}

void SimulationWidget::simulationRenderDataReady(SimulationDataPtr data)
{
    m_simulationMode = true;
    {
        const std::lock_guard lock(m_dataMutex);
        // After the swap the parameter holds any data that was never prepared, which is thus
        // released after the lock. The count goes up under the same lock, so that the worker reads
        // a number that matches the data it takes.
        m_pending.swap(data);
        ++m_received;
    }
    if (!m_prepareWorker) {
        m_prepareWorker = std::make_unique<kr::async_task_loop>("SimulationWidget - Prep sim data", [this] {
            prepareRenderData();
            return false;
        });
    }
    // Must follow the storing of the data, so that the run it asks for finds it.
    m_prepareWorker->request();
}

void SimulationWidget::prepareRenderData()
{
    std::unique_lock lock(m_dataMutex);
    // Takes the newest data and leaves the slot empty. If 3 and 4 arrive while 2 is being
    // prepared, the next run takes 4 with number 4, and 3 is never built. A run that finds the
    // slot empty builds nothing.
    const SimulationDataPtr data = std::exchange(m_pending, nullptr);
    const std::uint64_t number = m_received;
    // Released before the slow part, and also because picture() and setPicture() lock the same
    // mutex, which is not recursive.
    lock.unlock();
    try {
        if (data)
            setPicture(std::make_shared<SimulationPicture>(*data, *picture()));
    } catch (const std::bad_alloc&) {
        emit loadDataError(tr("Not enough memory to prepare simulation render data."));
    }
    // Comes after setPicture(), so that a waiting fit sees the new picture. It is reached after a
    // lack of memory too; otherwise isPreparing() would stay true until later data came through.
    m_prepared = number;
}

SimulationWidget::PicturePtr SimulationWidget::picture() const
{
    const std::lock_guard lock(m_dataMutex);
    return m_picture;
}

void SimulationWidget::setPicture(PicturePtr picture)
{
    const std::lock_guard lock(m_dataMutex);
    // The old picture goes into the parameter, which outlives the lock, so freeing a large one
    // holds nobody up.
    m_picture.swap(picture);
    m_redraw = true;
}

void SimulationWidget::clearSimulationData()
{
    m_simulationMode = true;
    // An empty picture rather than null, because drawSimulation() and sceneBounds() use the
    // pointer unchecked.
    setPicture(std::make_shared<SimulationPicture>());
}

void SimulationWidget::simulationCutterLocation(tri_vec_ptr mesh, QVector3D location)
{
    m_cutter = cutterGeometry(mesh, {location.x(), location.y(), location.z()});
    m_redraw = true;
}

void SimulationWidget::modelRenderDataReady(tri_vec_ptr mesh, double stockHeight)
{
    kr::LogInfo(fmt::format("SimulationWidget::modelRenderDataReady - Get {} triangles", mesh ? mesh->size() : 0));
    m_simulationMode = false;
    m_stockHeight = stockHeight;
    // Poll() runs on this same thread, so the repaint cannot come before the model below has been
    // built.
    m_redraw = true;
    try {
        m_model = surfaceGeometry(mesh);
    } catch (const std::bad_alloc&) {
        emit loadDataError(tr("Not enough memory to prepare model render data."));
    }
}
