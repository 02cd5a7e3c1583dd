#pragma once

#include "commands/model/components/ComponentCommand.h"
#include "relief/StlGenerator.h"

#include <QPointer>
#include <QRectF>

class DragRect;
class ModelImport3dPane;
class StlShape;

/// Imports a binary STL file as a component, or edits one. The user places the mesh in the pane or by its frame.
class MeshCommand : public ComponentCommand {
    Q_OBJECT

public:
    ~MeshCommand() override;

protected:
    /// `noFacetsMessage` is the error for a file that yields no mesh.
    explicit MeshCommand(const QString& noFacetsMessage);

private:
    Result createComponent(art::ComponentPtr& component) override;
    QString refusalOf(const art::Component& component) const override;
    void editInPane() override;
    void rebuild() override;
    void afterRun() override;

    void snapEvent(CADMouseEvent& event) override;
    bool handleHover(CADMouseEvent& event) override;
    DragTargetPtr handleBeginDrag(CADMouseEvent& press) override;

    Result openStlFile();
    /// Gives the shape the facets as its source map. It stays as it was unless the result is done.
    Result renderImage(StlShape& target, MeshOrientation orientation);

    void readPane();
    void changeOrientation(MeshOrientation orientation);
    void scaleToSelection();
    void scaleToHeight();
    void followFrame();
    void placeFrame();
    StlShape& shape() const;

    const QString m_noFacetsMessage;
    /// Empty when editing.
    std::vector<CFace> m_faces;
    MeshOrientation m_orientation = MeshOrientation::Top;
    /// What the mesh is fitted to: the selection at the start of the run, or the stock.
    QRectF m_target;
    QPointer<ModelImport3dPane> m_pane;
    std::unique_ptr<DragRect> m_frame;
};
