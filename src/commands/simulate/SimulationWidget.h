#pragma once

#include "app/SimulationView.h"
#include "commands/simulate/CameraInput.h"
#include "commands/simulate/SimulationPicture.h"
#include "commands/simulate/StockGrid.h"
#include "scenegraph/Viewport.h"

#include <QPointer>

#include <atomic>
#include <mutex>

class CADDoc;
class VelmoraWindow;
namespace kr {
class async_task_loop;
}

/// The window's 3-D view. It shows either the relief on the document's grid, or the simulated stock with the cutter
/// and its path. Simulation data is made drawable on a worker; all members are for the interface thread.
class SimulationWidget : public sg::Viewport, public SimulationView {
    Q_OBJECT

public:
    /// `document`, which may be null, is asked for its grid.
    explicit SimulationWidget(const CADDoc* document, QWidget* parent = nullptr);
    ~SimulationWidget() override;

    /// A view of the window's document that reports its errors to the window.
    static SimulationWidget* createFor(VelmoraWindow* window);

    QWidget* widget() override { return this; }
    QString backendLabel() const override { return m_backendLabel; }
    QSize sizeHint() const override { return {400, 400}; }
    QSize minimumSizeHint() const override { return {50, 50}; }

    /// Simulation data that has been handed over counts, even if it is not yet prepared.
    Q_INVOKABLE void fitToWindow() override;
    Q_INVOKABLE void resetView() override;
    Q_INVOKABLE void showModelData() override { m_simulationMode = false; }
    Q_INVOKABLE void showSimulationData() { m_simulationMode = true; }

    Q_INVOKABLE QStringList getMaterials() const override;
    int material() const override { return m_material; }
    void setMaterial(int index) override;
    void onMaterialChanged(QObject* context, std::function<void()> handler) override
    {
        connect(this, &SimulationWidget::materialChanged, context, std::move(handler));
    }

    bool showToolpath() const { return m_showToolpath; }
    /// Rapids are drawn only with the toolpath.
    bool showRapids() const { return m_showToolpath && m_showRapids; }
    bool showSimulation() const { return m_showSimulation; }
    bool showCutter() const { return m_showCutter; }
    void setShowToolpath(bool show) override { setShowFlag(m_showToolpath, show); }
    void setShowRapids(bool show) override { setShowFlag(m_showRapids, show); }
    void setShowSimulation(bool show) override { setShowFlag(m_showSimulation, show); }
    void setShowCutter(bool show) { setShowFlag(m_showCutter, show); }

    /// Whether simulation data has been handed over that a frame would not yet show.
    bool isPreparing() const { return m_prepared < m_received; }

public slots:
    /// Leaves the cutter where it is.
    void clearSimulationData();
    /// Switches to the simulation. Of data that comes faster than it is prepared, only the newest is.
    void simulationRenderDataReady(SimulationDataPtr data);
    void simulationCutterLocation(tri_vec_ptr mesh, QVector3D location);
    /// Switches to the relief.
    void modelRenderDataReady(tri_vec_ptr mesh, double stockHeight) override;

signals:
    void materialChanged();
    /// A show flag was set.
    void changed();
    /// Once, when no graphics back end can be made.
    void openGlError(QString message);
    /// May come from the worker.
    void loadDataError(QString message);

private:
    using PicturePtr = std::shared_ptr<const SimulationPicture>;

    void installHooks();
    void setShowFlag(bool& flag, bool show);
    void poll();
    void reportMissingGraphics();

    void renderScene(sg::RenderContext& context);
    void drawGrid(sg::RenderContext& context);
    void drawModel(sg::RenderContext& context) const;
    void drawSimulation(sg::RenderContext& context) const;
    bool hasGrid() const;
    kr::Bounds sceneBounds() const;
    void fitCamera();

    void prepareRenderData();
    PicturePtr picture() const;
    void setPicture(PicturePtr picture);

    QPointer<const CADDoc> m_document;
    StockGrid m_grid;
    sg::GeometryPtr m_model;
    double m_stockHeight = 0.0;
    sg::GeometryPtr m_cutter;
    CameraInput m_input;
    QString m_backendLabel;
    int m_material = 0;
    bool m_showToolpath = true;
    bool m_showRapids = true;
    bool m_showSimulation = true;
    bool m_showCutter = true;
    bool m_simulationMode = false;
    bool m_fitted = false;
    bool m_graphicsMissing = false;
    /// The number of the data that fitToWindow() is still to take in, or 0.
    std::uint64_t m_fitAwaits = 0;

    mutable std::mutex m_dataMutex; ///< Guards the next two.
    SimulationDataPtr m_pending;
    PicturePtr m_picture = std::make_shared<SimulationPicture>();
    std::atomic<std::uint64_t> m_received = 0;
    std::atomic<std::uint64_t> m_prepared = 0;
    std::atomic<bool> m_redraw = false;
    std::unique_ptr<kr::async_task_loop> m_prepareWorker; ///< Last, so that it ends first.
};
