#pragma once

#include "geometry/Bounds2d.h"
#include "relief/ArtDocComposite.h"
#include "relief/DocResolution.h"
#include "relief/tri.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QStandardItemModel;
class QThread;
struct CompositeRebuildResult;
struct mat3;
template <typename T>
class SyncedModelVector;

namespace kr {
class binary_file_reader;
class binary_file_writer;
} // namespace kr

/// The relief side of a design: the components in merge order, and the composite that a background
/// worker builds from them. Used on the interface thread; `composite()` may be read from any.
/// Its owner connects `needsSave`, `compositeReset`, `compositeRebuilt` and `rebuildFailed`.
class vlArtDoc : public QObject, public std::enable_shared_from_this<vlArtDoc> {
    Q_OBJECT

public:
    using ComponentPtr = std::shared_ptr<art::Component>;
    using ComponentList = std::vector<ComponentPtr>;

    /// Whether an edit starts a rebuild, or leaves the composite stale until one is asked for.
    enum class Rebuild { Later, Now };

    static std::shared_ptr<vlArtDoc> create();
    /// Waits for a running rebuild.
    ~vlArtDoc() override;

    /// Sizes the composite for a stock of `w` x `h` millimetres. The caller asks for the rebuild.
    Q_INVOKABLE void initializeDocument(double w, double h, art::DocResolution r);
    /// Starts a rebuild, or queues one behind the one that is running.
    Q_INVOKABLE void rebuildCompositeModel();
    art::DocResolution resolution() const { return m_resolution; }

    void addComponent(ComponentPtr component, Rebuild rebuild);
    /// Puts the component in place of the one with its id and rebuilds; false when there is none.
    bool replaceComponent(ComponentPtr component);
    void removeComponent(const QString& id, Rebuild rebuild);
    /// Replaces the whole list, as undo and redo do.
    void setComponents(const ComponentList& components, Rebuild rebuild);
    void clearComponents();
    /// Applies the matrix to every component. The caller asks for the rebuild.
    void transformComponents(const mat3& matrix);

    ComponentList components() const;
    int componentCount() const;
    /// Null when there is no such component.
    ComponentPtr component(int index) const;
    ComponentPtr componentById(const QString& id) const;
    /// The rows for a list view, with each component's id under `Qt::UserRole + 1`.
    QStandardItemModel* componentModel() const;
    Bounds2d componentsBounds() const;

    const art::ArtDocComposite& composite() const { return m_composite; }
    /// True until the composite shows the current components.
    bool isCompositeBusy() const;
    /// The height under a design point; `art::relief::Empty` outside the grid.
    double heightAt(double x, double y) const;
    QImage compositeImage() const;
    /// One pixel per sample, row 0 first: white at height 0, black at the top, clear where empty.
    static QImage reliefImage(const art::relief& map);

    /// False when a write failed.
    [[nodiscard]] bool writeModel(kr::binary_file_writer& writer) const;
    /// False for a damaged stream. One that breaks off between two components still replaces the
    /// list with those before the break. A component that cannot be read leaves the list as it was;
    /// when that is for a reason beyond damage, such as a height map larger than any that we make,
    /// `refusal` receives it in words for the user.
    [[nodiscard]] bool readModel(kr::binary_file_reader& reader, QString* refusal = nullptr);

public slots:
    /// Tells the owner to draw the composite anew.
    void onCompositeModelChanged();
    /// Refreshes the list rows from the components.
    void onComponentsChanged();

signals:
    /// The composite was sized, cleared or read.
    void compositeModelChanged();
    void renderDataComplete(tri_vec_ptr triangles);
    void componentsChanged();
    void selectionChanged();
    void calculationProgress(int curVal, int maxVal);
    void selectionStateChanged(QString uuid, bool selected);

    /// The model was edited.
    void needsSave();
    /// The composite changed outside a rebuild; `compositeImage()` shows it.
    void compositeReset();
    /// A rebuilt composite was installed.
    void compositeRebuilt(const QImage& image);
    /// A rebuild failed, and the composite stays stale until the next one.
    void rebuildFailed(const QString& title, const QString& message);

private:
    vlArtDoc();

    int indexOf(const std::string& id) const;
    void invalidateComposite();
    void componentsEdited(Rebuild rebuild);
    void modelReplaced();
    void startCompositeRebuild();
    bool startWorker(ComponentList snapshot);
    void finishRebuild(const CompositeRebuildResult& result);
    void failRebuild();

    art::ArtDocComposite m_composite;
    art::DocResolution m_resolution = art::DocResolution::OneMillion;
    bool m_rebuildRunning = false;
    bool m_rebuildPending = false;
    /// Raised by every change; a rebuild's result counts only for the value it was started at.
    std::uint64_t m_changeCounter = 0;
    QList<QThread*> m_rebuildThreads;
    std::unique_ptr<SyncedModelVector<ComponentPtr>> m_components;
};
