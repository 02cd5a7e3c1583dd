/*
 * Holds the ordered components and the composite merged from them, and reports changes to the
 * owner and the list view. The list model is the one store of components, and lookups read it
 * directly. Adding, replacing, removing or setting components changes that list first, then marks
 * the composite stale, sends the signals and, if asked, starts a rebuild. Reading and clearing
 * take a separate path that does not report an edit.
 */
#include "relief/vlArtDoc.h"

#include "foundation/progress.h"
#include "relief/Component.h"
#include "relief/SyncedModelVector.h"

#include <QThread>

#include <algorithm>
#include <map>

namespace {

QString componentLabel(const art::ComponentPtr& component, bool& strikeOut)
{
    strikeOut = !component->enabled();
    return QString::fromStdString(component->name());
}

const char* iconFileOf(art::MergeType type)
{
    switch (type) {
    case art::MergeType::Add:
        return ":/qml/images/model_add.png";
    case art::MergeType::Subtract:
        return ":/qml/images/model_subtract.png";
    case art::MergeType::Min:
        return ":/qml/images/model_min.png";
    case art::MergeType::Max:
        return ":/qml/images/model_max.png";
    case art::MergeType::Equal:
        return ":/qml/images/model_equal.png";
    }
    // A value outside the enumerators ends here, and the caller then uses an empty icon.
    return nullptr;
}

/// Making an icon from its file decodes the picture, so each is made once for the document and shared by its rows.
/// Sharing also keeps its cache key, by which the list tells a changed row from one shown anew.
SyncedModelVector<art::ComponentPtr>::IconCallback componentIcons()
{
    // The lambda holds the map by shared pointer, so copies of the lambda use the same icons.
    auto icons = std::make_shared<std::map<art::MergeType, QIcon>>();
    return [icons](const art::ComponentPtr& component) {
        const art::MergeType type = component->mergeType();
        auto found = icons->find(type);
        if (found == icons->end()) {
            const char* file = iconFileOf(type);
            found = icons->emplace(type, file ? QIcon(file) : QIcon()).first;
        }
        return found->second;
    };
}

QString componentIdentifier(const art::ComponentPtr& component)
{
    return QString::fromStdString(component->id());
}

} // namespace

std::shared_ptr<vlArtDoc> vlArtDoc::create()
{
    // The constructor is private, which `std::make_shared` cannot reach.
    return std::shared_ptr<vlArtDoc>(new vlArtDoc);
}

vlArtDoc::vlArtDoc()
    : m_components(
          std::make_unique<SyncedModelVector<ComponentPtr>>(componentLabel, componentIcons(), componentIdentifier))
{
    const QStandardItemModel* rows = m_components.get();
    connect(rows, &QStandardItemModel::itemChanged, this, &vlArtDoc::onComponentsChanged);
    connect(rows, &QStandardItemModel::rowsMoved, this, &vlArtDoc::onComponentsChanged);
    connect(rows, &QStandardItemModel::rowsInserted, this, &vlArtDoc::onComponentsChanged);
    connect(rows, &QStandardItemModel::rowsRemoved, this, &vlArtDoc::onComponentsChanged);
    // The order of the rows is the order of merging.
    m_components->setReorderedCallback([this] { componentsEdited(Rebuild::Now); });

    m_composite.progressCallbacks.emplace_back(kr::NextTaskId(),
                                               [this](int done, int total) { emit calculationProgress(done, total); });
    m_composite.changeCallbacks.emplace_back(kr::NextTaskId(), [this] { onCompositeModelChanged(); });
}

vlArtDoc::~vlArtDoc()
{
    // The threads are children of this object, and Qt does not allow a running thread to be
    // destroyed. They must therefore end before the base destructor deletes them.
    for (QThread* thread : std::as_const(m_rebuildThreads)) {
        thread->quit();
        thread->wait();
    }
}

void vlArtDoc::initializeDocument(double w, double h, art::DocResolution r)
{
    art::Doc::init(m_composite, w, h, r);
    // This raises the change counter too, so a rebuild still running for the old grid cannot
    // install its result.
    invalidateComposite();
    m_resolution = r;
    emit compositeModelChanged();
}

void vlArtDoc::addComponent(ComponentPtr component, Rebuild rebuild)
{
    m_components->append(std::move(component));
    componentsEdited(rebuild);
}

bool vlArtDoc::replaceComponent(ComponentPtr component)
{
    const int index = indexOf(component->id());
    if (index < 0)
        return false;
    // The component is used before the move below, after which the pointer can no longer be relied
    // on.
    component->parametersChanged();
    m_components->replaceAt(index, std::move(component));
    componentsEdited(Rebuild::Now);
    return true;
}

void vlArtDoc::removeComponent(const QString& id, Rebuild rebuild)
{
    const int index = indexOf(id.toStdString());
    if (index < 0)
        return;
    m_components->removeAt(index);
    componentsEdited(rebuild);
}

void vlArtDoc::setComponents(const ComponentList& components, Rebuild rebuild)
{
    m_components->setItems(components);
    componentsEdited(rebuild);
}

void vlArtDoc::clearComponents()
{
    m_components->setItems({});
    // Setting an empty list through `setComponents` would keep the composite and emit `needsSave`;
    // this resets the one and leaves out the other.
    m_composite.reset();
    modelReplaced();
}

void vlArtDoc::transformComponents(const mat3& matrix)
{
    // The shared objects themselves are changed, so other holders of these pointers see it too. No
    // signal is sent and the counter stays as it is until the caller asks for the rebuild.
    for (const ComponentPtr& component : m_components->values())
        component->applyTransform(matrix);
}

void vlArtDoc::invalidateComposite()
{
    // The counter turns away the result of a rebuild already running, and the stale mark covers
    // the composite now held.
    ++m_changeCounter;
    m_composite.markStale();
}

void vlArtDoc::componentsEdited(Rebuild rebuild)
{
    // Comes before the signals, so that a slot asking `isCompositeBusy` already gets true.
    invalidateComposite();
    emit needsSave();
    onComponentsChanged();
    emit componentsChanged();
    if (rebuild == Rebuild::Now)
        rebuildCompositeModel();
}

void vlArtDoc::modelReplaced()
{
    onComponentsChanged();
    // The rebuild request also marks the composite stale, so this happens before the two signals
    // go out.
    rebuildCompositeModel();
    emit compositeModelChanged();
    emit componentsChanged();
}

void vlArtDoc::onCompositeModelChanged()
{
    emit compositeReset();
}

void vlArtDoc::onComponentsChanged()
{
    m_components->refresh();
}

vlArtDoc::ComponentList vlArtDoc::components() const
{
    // The caller gets its own list, but the components in it are still the document's.
    return m_components->values();
}

int vlArtDoc::componentCount() const
{
    return static_cast<int>(m_components->values().size());
}

vlArtDoc::ComponentPtr vlArtDoc::component(int index) const
{
    // The -1 that `indexOf` gives for an unknown id also ends as null here, which `componentById`
    // relies on.
    return index >= 0 && index < componentCount() ? m_components->values()[index] : nullptr;
}

vlArtDoc::ComponentPtr vlArtDoc::componentById(const QString& id) const
{
    return component(indexOf(id.toStdString()));
}

int vlArtDoc::indexOf(const std::string& id) const
{
    const ComponentList& list = m_components->values();
    // Should two components share an id, the first in merge order is found.
    const auto found = std::ranges::find(list, id, &art::Component::id);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

QStandardItemModel* vlArtDoc::componentModel() const
{
    return m_components.get();
}

Bounds2d vlArtDoc::componentsBounds() const
{
    Bounds2d box;
    for (const ComponentPtr& component : m_components->values())
        box.Include(component->bounds());
    return box;
}

double vlArtDoc::heightAt(double x, double y) const
{
    return m_composite.heightAt(x, y);
}

QImage vlArtDoc::compositeImage() const
{
    return reliefImage(*m_composite.compositeRelief());
}

QImage vlArtDoc::reliefImage(const art::relief& map)
{
    const float highest = map.maxHeight();
    // When nothing rises above 0, dividing by 1 instead avoids a division by zero and leaves
    // samples at height 0 white.
    const double top = highest > 0.0f ? highest : 1.0;
    const auto shade = [top](float z) {
        if (art::relief::isEmpty(z))
            return qRgba(0, 0, 0, 0);
        // With the top at 10, a height of 2.5 gives 0.75 * 255 = 191. The clamp catches heights
        // below 0, which would come out brighter than white.
        const int grey = static_cast<int>(std::clamp((1.0 - z / top) * 255.0, 0.0, 255.0));
        return qRgb(grey, grey, grey);
    };

    // This format stores each pixel as one `QRgb`, so the shades can be written straight into the
    // scan lines.
    QImage image(map.width(), map.height(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        std::transform(map.row(y), map.row(y) + map.width(), reinterpret_cast<QRgb*>(image.scanLine(y)), shade);
    return image;
}
