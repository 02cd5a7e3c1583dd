// The document's life: construction, reset, file state, and its ties to the relief and the toolpaths.

#include "document/CADDoc.h"

#include "document/ChangeQueue.h"
#include "document/DocumentSettings.h"
#include "document/ElementStore.h"
#include "document/LayerStack.h"
#include "document/ToolpathActions.h"
#include "document/UndoHistory.h"
#include "foundation/ExpressionContext.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "relief/vlArtDoc.h"
#include "toolpaths/ToolpathManager.h"
#include "toolpaths/ToolpathModel.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <fmt/format.h>

#include <algorithm>

// The order of the members matters: m_settings may point into m_ownSettings, which therefore has
// to be initialised first. The toolpath manager, which receives this document, comes last, when
// the other parts exist.
CADDoc::CADDoc(DocumentSettings* settings)
    : m_ownSettings(settings ? nullptr : std::make_unique<TransientSettings>()),
      m_settings(settings ? settings : m_ownSettings.get()), m_expressionContext(std::make_shared<ExpressionContext>()),
      m_elements(std::make_unique<ElementStore>()), m_layers(std::make_unique<LayerStack>()),
      m_selection(std::make_unique<ElementSet>()), m_history(std::make_unique<UndoHistory>(this)),
      m_artDoc(vlArtDoc::create()), m_changes(std::make_unique<ChangeQueue>([this] { onChangeTimer(); })),
      m_toolpaths(std::make_unique<ToolpathManager>(this))
{
    // Both connections precede newDocument(), so the signals of the first reset already reach the
    // relief and toolpath handlers.
    connectRelief();
    connectToolpaths();
    newDocument();
}

CADDoc::~CADDoc()
{
    clear();
    // Others may share the relief document and keep it alive.
    m_artDoc->disconnect(this);
}

// clear() leaves layers and job values alone, so both are reset here. The layer list is emptied
// first, which makes ensureDefaultLayer() create the default one.
void CADDoc::newDocument()
{
    clear();
    m_layers->replace({}, {});
    ensureDefaultLayer();
    resetBackground();
    m_tiling = {};
    applyLastUsedValues(m_settings->lastUsedValues());

    // Has to follow the setters above, since they mark the document as needing a save.
    markSaved();
    emit fileLoaded();
}

// Passes the remembered values through the public setters, so their limits and signals apply.
void CADDoc::applyLastUsedValues(const LastUsedValues& last)
{
    setDisplayMM(last.lastFileMM);
    setMaterial(last.lastMaterial);
    setMachine(last.lastMachine);
    m_values.machine_type = last.lastMachineType;
    setThickness(last.lastThickness);
    setRetract(last.retractHeight);
    setGridEnabled(last.gridEnabled);
    setDocumentSize(last.lastWidth, last.lastHeight, last.lastModelResolution);
    // Zero Z may not lie below the underside of the stock, so the thickness has to be set before
    // this. With a thickness of 18, a remembered -25 becomes -18.
    setZeroZ(std::max(-thickness(), last.lastZeroZ));
    setProgramZero(last.lastZeroXY.x(), last.lastZeroXY.y());
}

void CADDoc::clear()
{
    emit closeCurrentFile();
    // The guard resumes rebuilding on every way out of the function, after initialized() has been
    // emitted.
    m_toolpaths->suspendRebuild();
    const auto resume = qScopeGuard([this] { m_toolpaths->resumeRebuild(); });
    clearToolpaths();

    clearSelection();
    // Elements are shared and can outlive their removal, so they are disconnected lest later
    // changes to them still reach this document.
    for (const DocElementExPtr& element : m_elements->list())
        element->disconnect(this);
    m_elements->clear();
    emit elementsCleared();
    // The layers themselves stay, so each is updated now that its elements are gone.
    for (const QString& layerId : m_layers->ids())
        updateLayerItem(layerId);
    emit elementsChanged();

    m_artDoc->clearComponents();

    m_notes = {};
    // Only the switch and the current index are reset here; newDocument() resets the remaining
    // tile settings.
    m_tiling.tiling_enabled = false;
    m_tiling.tile_current_index = 0;
    clearFileName();
    clearUndo();
    emit initialized();
}

void CADDoc::clearToolpaths()
{
    // Removing toolpaths can mark the document through documentChanged, so the old flag is put
    // back on return. The mark count is not rolled back.
    const QScopedValueRollback keepNeedsSave(m_needsSave);
    m_toolpaths->clear();
    emit toolpathChanged();
}

void CADDoc::setFileName(const QString& fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit fileChanged();
}

// Unlike setFileName(), this has no test for an unchanged name, so loading the same file again is
// announced too.
void CADDoc::setLoadedFileName(const QString& fileName)
{
    m_fileName = fileName;
    emit fileLoaded();
}

void CADDoc::clearFileName()
{
    m_fileName.clear();
    emit fileChanged();
}

void CADDoc::markSaved()
{
    m_needsSave = false;
    emit fileChanged();
}

void CADDoc::markNeedsSave()
{
    // The count grows and the signal goes out even if the flag was already set.
    m_needsSave = true;
    ++m_markCount;
    emit fileChanged();
}

void CADDoc::reportError(const QString& title, const QString& message)
{
    kr::LogError(fmt::format("{}: {}", title.toStdString(), message.toStdString()));
    emit errorReported(title, message);
}

void CADDoc::connectRelief()
{
    const vlArtDoc* relief = m_artDoc.get();
    connect(relief, &vlArtDoc::needsSave, this, &CADDoc::markNeedsSave);
    connect(relief, &vlArtDoc::rebuildFailed, this, &CADDoc::reportError);
    connect(relief, &vlArtDoc::componentsChanged, this, &CADDoc::reliefComponentsChanged);
    connect(relief, &vlArtDoc::compositeRebuilt, this, &CADDoc::onCompositeModelChanged);
    // This signal's handler fetches the current picture from the relief itself, so both composite
    // signals end in the same method.
    connect(relief, &vlArtDoc::compositeReset, this, [this] { onCompositeModelChanged(m_artDoc->compositeImage()); });
}

void CADDoc::connectToolpaths()
{
    const ToolpathManager* manager = m_toolpaths.get();
    connect(manager, &ToolpathManager::documentChanged, this, &CADDoc::markNeedsSave);
    for (const auto signal :
         {&ToolpathManager::toolpathChanged, &ToolpathManager::toolpathRemoved, &ToolpathManager::calculationStarted})
        connect(manager, signal, this, &CADDoc::toolpathChanged);
    // A move asked for in the model becomes an undo action here, so dragging a toolpath can be
    // undone like other edits.
    connect(manager->model(), &ToolpathModel::moveRequested, this,
            [this](const QString& uuid, const ToolpathLocation& target) {
                pushUndo(DocActions::moveToolpathAction(this, uuid, target));
            });

    // From here on the document drives the manager. Since documentChanged marks the document and
    // marking emits fileChanged(), each such change also leads to requestCheck(); a check that
    // reported a change every time would keep triggering itself.
    connect(this, &CADDoc::expressionContextChagned, manager, &ToolpathManager::onDocumentExpressionContextChanged);
    for (const auto signal :
         {&CADDoc::fileChanged, &CADDoc::elementsChanged, &CADDoc::tileSettingsChanged, &CADDoc::undoCompleted})
        connect(this, signal, manager, &ToolpathManager::requestCheck);
}

void CADDoc::onCompositeModelChanged(const QImage& image)
{
    // Times the listeners that run directly within the emit, not the toolpath work that follows.
    // The toolpaths are told only after those listeners have received the picture.
    const kr::Stopwatch handOver;
    emit compositeImageChanged(image);
    kr::LogInfo(fmt::format("CADDoc::onCompositeModelChanged() {:.3f}", handOver.Seconds()));
    m_toolpaths->onReliefChanged();
}
