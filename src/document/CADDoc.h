#pragma once

#include "document/DocumentValues.h"
#include "document/UndoAction.h"
#include "elements/DocElementEx.h"
#include "elements/Layer.h"
#include "toolpaths/ToolpathDocument.h"

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class ChangeQueue;
class DocumentSettings;
class ElementSet;
class ElementStore;
class ExpressionContext;
class IToolpath;
class LayerStack;
class UndoHistory;
class vlArtDoc;
struct Bounds2d;
struct LastUsedValues;
struct ToolpathSelection;
namespace kr {
struct Bounds;
}

/// The open design: its job values, elements, layers, selection, background, relief, toolpaths and undo history.
///
/// A window keeps one document for life; it is reset, never replaced. The operations here are not undoable: commands
/// push the actions of DocActions and LayerActions, and those call them. To "mark" the document is to set needsSave()
/// and emit fileChanged(). Lengths are millimetres. Everything here belongs to the interface thread.
class CADDoc : public QObject, public ToolpathDocument {
    Q_OBJECT

public:
    /// A picture to draw over, and where it lies.
    struct background_settings {
        double scale = 1.0;
        double rotation = 0.0; ///< degrees
        double opacity = 0.5;
        QPointF position;
        bool visible = false;
        QImage image;

        bool operator==(const background_settings&) const = default;
    };

    /// A new document with the last-used values of `settings`, which must outlive it.
    /// Without settings it starts as on a first run.
    explicit CADDoc(DocumentSettings* settings = nullptr);
    /// Runs clear(), signals included: listeners must still be whole, or disconnected.
    ~CADDoc() override;

    /// Starts afresh from the last-used values, with the default layer alone and nothing to save.
    void newDocument();
    /// Drops toolpaths, elements, relief, notes, tiling, file name and history. Layers, job values and needsSave()
    /// stay.
    void clear();

    // File state

    QString fileName() const { return m_fileName; }
    bool hasFileName() const { return !m_fileName.isEmpty(); }
    void setFileName(const QString& fileName);
    /// As setFileName(), but announced by fileLoaded().
    void setLoadedFileName(const QString& fileName);
    void clearFileName();
    bool needsSave() const { return m_needsSave; }
    void markSaved();
    /// Grows by one each time the document is marked. Work that takes its own changes back compares it, to learn
    /// whether anything else marked the document meanwhile.
    std::uint64_t markCount() const { return m_markCount; }

    // Job values. The setters mark the document unless they say otherwise.

    DocumentValues documentValues() const { return m_values; }
    void setDocumentValues(const DocumentValues& values, int resolutionPreset);

    double width() const { return m_values.width; }
    double height() const { return m_values.height; }
    /// At least 25 each way. Turns tiling off and rebuilds the relief at the preset, an art::DocResolution.
    void setDocumentSize(double width, double height, int resolutionPreset);
    double thickness() const final { return m_values.thickness; }
    /// At least 0.1. Does not mark.
    void setThickness(double thickness);
    /// The stock in machine coordinates, that is relative to the program zero.
    kr::Bounds stockBounds() const;

    QString material() const { return m_values.material; }
    void setMaterial(const QString& material);
    QString machine() const { return m_values.machine; }
    void setMachine(const QString& machine);
    QString machineType() const { return m_values.machine_type; }
    double retract() const final { return m_values.retract; }
    void setRetract(double height);
    QPointF programZero() const { return {m_values.zero_x, m_values.zero_y}; }
    void setProgramZero(double x, double y);
    double zeroZ() const { return m_values.zero_z; }
    void setZeroZ(double z);
    double tolerance() const final { return m_values.preview_tolerance; }
    double tabWidth() const { return m_values.tab_width; }
    double tabHeight() const { return m_values.tab_height; }
    /// Does not mark: files do not store the tab size.
    void setTabDimensions(double width, double height);

    bool displayMM() const { return m_values.display_mm; }
    /// Also switches to the grid spacing last used with those units.
    void setDisplayMM(bool millimetres);
    /// Display units per millimetre.
    double displayScale() const;
    /// "mm" or "in".
    QString displayUnitName() const;
    double gridSpacing() const { return m_values.grid_spacing; }
    /// At least 0.1. Remembered in the settings for the current display units.
    void setGridSpacing(double spacing);
    bool gridEnabled() const { return m_values.grid_enabled; }
    void setGridEnabled(bool enabled);

    /// The stock's sizes as variables for numeric fields. The context is live: it changes in place with the document,
    /// so work on another thread must take a copy of it first.
    std::shared_ptr<const ExpressionContext> expressionContext() const final { return m_expressionContext; }

    QString notes() const { return m_notes.text; }
    bool showNotes() const { return m_notes.show_notes; }
    void setNotes(const DocumentNotes& notes);

    TileSettings tileSettings() const { return m_tiling; }
    /// Brings the tile index into range and the margin to at least 0.
    void setTileSettings(const TileSettings& tiling);
    int tileCount() const;
    /// The current tile with its overlap and margin; an empty box when tiling is off.
    Bounds2d currentTileBounds() const final;

    // Background. The setters mark the document.

    background_settings backgroundSettings() const { return m_background; }
    /// A null image is replaced by one transparent pixel.
    void setBackground(const background_settings& background);
    /// Shows a new picture at the initial placement. Always true.
    bool loadBackgroundImage(const QImage& image);
    /// Scales and opacities that are not above 0 are ignored.
    void setBackgroundScale(double scale);
    void setBackgroundOpacity(double opacity);
    void setBackgroundRotation(double degrees);
    void setBackgroundPosition(const QPointF& position);
    void setBackgroundVisible(bool visible);

    // Relief and toolpaths

    std::shared_ptr<vlArtDoc> artDoc() const final { return m_artDoc; }
    ToolpathManager* toolpathManager() const final { return m_toolpaths.get(); }

    // Elements, in the order in which they were added. An element is in the document when that very object is.

    ElementList elements() const;
    /// The first element with that id, or null.
    DocElementExPtr elementById(const QString& id) const final;
    /// In the order of the ids; ids without an element are skipped.
    ElementList elementsByIds(const QStringList& ids) const;
    ElementList elementsOnLayer(const QString& layerId) const final;
    /// The elements of the visible, unlocked layers.
    ElementList selectableElements() const;
    int openElementCount() const;
    /// The rectangle around the stock and every element.
    QRectF jobBoundingRect() const;

    /// Adds those that are not in the document: each on its own layer where that exists, otherwise on the active one.
    void addElements(const ElementList& elements);
    void addElement(const DocElementExPtr& element);
    void addElementOnActiveLayer(const DocElementExPtr& element);
    /// Deselects and removes them, from the toolpaths too. They keep their id, layer and groups, to be put back.
    void removeElements(const ElementList& elements);

    // Layers, in display order. The default layer's id is the empty string, which is an id like any other.

    std::vector<Layer> layers() const;
    bool hasLayer(const QString& id) const;
    /// A fresh record with a new id when there is no such layer.
    Layer layer(const QString& id) const;
    Layer layerOrActive(const QString& id) const;
    Layer activeLayer() const;
    QString activeLayerId() const;
    int visibleUnlockedLayerCount() const;

    /// Shows and unlocks the layer too. An unknown id activates the first layer, and only that marks the document.
    void setActiveLayer(const QString& id);
    /// Replaces the layers (at least one) and keeps a visible, unlocked one active. Elements whose layer is gone move
    /// to the active layer; those now hidden or locked are deselected.
    void setLayers(std::vector<Layer> layers);
    /// The same with the layer to make active. Use this to load or restore layers: in two calls, the first could show
    /// and unlock a layer only to have an active one.
    void setLayers(std::vector<Layer> layers, const QString& activeId);
    /// These return false when there is no such layer.
    bool setLayerColor(const QString& id, int red, int green, int blue);
    bool setLayerName(const QString& id, const QString& name);
    /// Creates the layer "DEFAULT" when there is none at all.
    void ensureDefaultLayer();
    /// Moves elements whose layer is gone to the active layer, and leaves an active layer that cannot be drawn on.
    void fixOrphanedElementLayers();

    // Selection, in the order of selecting. An outermost group is selected and deselected as a whole.

    ElementList selectedElements() const;
    void copySelection(ElementList& elements) const;
    QStringList selectedElementIds() const;
    int selectedCount() const;
    int selectedClosedCount() const;
    QRectF selectionBoundingRect() const;
    QPointF selectionCenter() const;
    bool isSelected(const DocElementExPtr& element) const;
    /// True for the element selected last and for the others of its outermost group.
    bool isInPrimaryGroup(const DocElementExPtr& element) const;

    /// Skips elements on locked layers, though their group can bring them along.
    void addToSelection(const ElementList& elements);
    void setSelection(const ElementList& elements);
    void removeFromSelection(const ElementList& elements);
    void clearSelection();
    void selectAll();
    /// Adds the elements of a visible, unlocked layer. False when there are none.
    bool selectAllOnLayer(const QString& id);

    enum class ClosedOnly { No, Yes };
    /// The selection as the vectors of a new toolpath.
    ToolpathSelection getSelectedFeatures(ClosedOnly closedOnly) const;
    /// Makes a toolpath that is not shared yet machine the selected elements.
    void setToolpathElementsToSelection(IToolpath& toolpath) const;

    // Undo history

    /// Applies the action unless it is applied already, and records it. A null action is ignored.
    void pushUndo(UndoActionPtr action);
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    /// The tag of the step that undo() would revert; null when it has none or there is no step.
    const char* lastUndoTag() const;
    void clearRedo();
    /// Forgets both what can be undone and what can be redone.
    void clearUndo();

    /// Marks where a command of several steps begins. It ends with one of the last three operations below.
    void addCheckpoint();
    bool hasCheckpoint() const;
    /// True when nothing has been pushed since the latest checkpoint, or all of it has been undone.
    bool atCheckpoint() const;
    /// Cancels: undoes the steps since the latest checkpoint, which stay redoable, and drops that checkpoint.
    void undoToCheckpoint();
    /// Finishes, keeping each step on its own.
    void removeCheckpoints();
    /// Finishes, folding the steps since the latest checkpoint into one.
    void collapseUndoToCheckpoint(const QString& name);

public slots:
    void markNeedsSave();
    /// Logs the error and hands it to whoever shows errors.
    void reportError(const QString& title, const QString& message) final;

signals:
    /// A toolpath was appended, replaced or removed, or its calculation started.
    void toolpathChanged();
    /// The document was marked, saved or given another file name.
    void fileChanged();
    /// At once for additions and removals; for all changes, once more on the next turn of the event loop.
    void elementsChanged();
    void selectionChanged();
    /// With every selectionChanged(), and when the geometry or the groups of a selected element changed.
    void selectedElementsChanged();
    void tileSettingsChanged();
    void displayUnitsChanged();
    void gridChanged(double spacing, bool visible);
    void expressionContextChagned(std::shared_ptr<const ExpressionContext> context);
    void undoChanged();
    void pasteChanged();
    /// After an undo, not after a redo.
    void undoCompleted();
    /// The end of clear().
    void initialized();
    /// The end of newDocument() and of every load.
    void fileLoaded();
    /// The start of clear().
    void closeCurrentFile();
    void reliefComponentsChanged();
    void errorReported(const QString& title, const QString& message);

    // What a scene needs to mirror the document. A scene that connects late reads the present state first.

    void elementsAdded(const ElementList& elements);
    void elementsRemoved(const ElementList& elements);
    /// clear() dropped every element; elementsRemoved() is not emitted for them.
    void elementsCleared();
    /// The layers or the choice of the active one changed.
    void layersChanged();
    /// All the geometries now on a layer. Follows layersChanged() for each layer of a new set, and edits in batches.
    void layerGeometriesChanged(const QString& layerId, const std::vector<ElementGeometryPtr>& geometries);
    void documentSizeChanged(double width, double height);
    void programZeroChanged(double x, double y);
    void backgroundSettingsChanged(const CADDoc::background_settings& background);
    void backgroundImageChanged(const QImage& image);
    /// The relief as a picture that covers the stock; null when there is no composite.
    void compositeImageChanged(const QImage& image);

private:
    void applyLastUsedValues(const LastUsedValues& last);
    void resetBackground();
    void announceBackground();
    void updateExpressionVariables();

    void connectRelief();
    void connectToolpaths();
    void clearToolpaths();
    void onCompositeModelChanged(const QImage& image);

    void attach(const DocElementEx* element);
    void announceElements(const ElementList& addedOrRemoved);
    void refreshLayerCopies();
    bool extendSelection(const ElementList& elements);
    void announceSelection();
    void afterHistoryStep();

    void onElementGeometryChanged(const ElementGeometryPtr& geometry, const QString& uuid);
    void onElementGroupsChanged(DocElementEx* element);
    void onElementLayerChanged(DocElementEx* element, const Layer& newLayer, const Layer& oldLayer);
    void queueElementChange(const QString& id);
    void queueLayerChanges(const QStringList& layerIds);
    void onChangeTimer();
    void updateLayerItem(const QString& layerId);

    std::unique_ptr<DocumentSettings> m_ownSettings;
    DocumentSettings* m_settings;

    DocumentValues m_values;
    DocumentNotes m_notes;
    TileSettings m_tiling;
    background_settings m_background;
    std::shared_ptr<ExpressionContext> m_expressionContext;
    QString m_fileName;
    bool m_needsSave = false;
    std::uint64_t m_markCount = 0;

    std::unique_ptr<ElementStore> m_elements;
    std::unique_ptr<LayerStack> m_layers;
    std::unique_ptr<ElementSet> m_selection;
    std::unique_ptr<UndoHistory> m_history;
    std::shared_ptr<vlArtDoc> m_artDoc;
    std::unique_ptr<ChangeQueue> m_changes;
    std::unique_ptr<ToolpathManager> m_toolpaths;
};

/// The document's elements on that layer, in document order.
ElementList layerElements(const CADDoc* doc, const QString& layerId);

Q_DECLARE_METATYPE(CADDoc::background_settings)
