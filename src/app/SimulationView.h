#pragma once

#include "relief/tri.h"

#include <QStringList>

#include <functional>

class QObject;
class QWidget;

/// What the window and its panes need of the 3-D view, which is built above them.
class SimulationView {
public:
    virtual ~SimulationView() = default;

    virtual QWidget* widget() = 0;
    /// Names the graphics back end, for the About box.
    virtual QString backendLabel() const = 0;

    virtual void fitToWindow() = 0;
    /// Looks from the top and fits.
    virtual void resetView() = 0;

    /// Shows the relief rather than the simulated cut.
    virtual void showModelData() = 0;
    virtual void modelRenderDataReady(tri_vec_ptr triangles, double stockThickness) = 0;

    /// The names of the stock materials, among which material() is a position.
    virtual QStringList getMaterials() const = 0;
    virtual int material() const = 0;
    virtual void setMaterial(int index) = 0;
    /// Calls `handler` after every change of material, for as long as `context` lives.
    virtual void onMaterialChanged(QObject* context, std::function<void()> handler) = 0;

    virtual void setShowToolpath(bool show) = 0;
    virtual void setShowSimulation(bool show) = 0;
    virtual void setShowRapids(bool show) = 0;
};
