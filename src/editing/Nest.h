#pragma once

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"
#include "nesting/Nester.h"

#include <QCoreApplication>

struct NestItem;

/// What the user chooses for a nest.
struct NestSettings {
    bool allowHoles = true;
    bool innerAsHoles = true;
    /// Otherwise the vectors themselves move, and the next two do not matter.
    bool createCopies = true;
    bool keepOriginalLayers = false;
    bool groupResult = true;
    /// In millimetres.
    double spacing = 6.0;
    int rotations = 8;
    std::optional<std::uint32_t> seed{};
};

/// One nest of vectors on the stock. prepare() and search() may run on another thread: they touch no element.
class NestJob {
    Q_DECLARE_TR_FUNCTIONS(NestJob)

public:
    /// The sheet grows past the top of the stock when the parts need more room, so that the user sees all of them.
    NestJob(const ElementList& elements, const NestSettings& settings, double stockWidth, double stockHeight);
    ~NestJob();

    /// False when there is nothing to nest, or the progress was killed.
    bool prepare(const std::shared_ptr<kr::progress>& progress);
    void search(const std::shared_ptr<kr::progress>& progress);

    /// Copies or moves the parts that found a place. Null when none did.
    UndoActionPtr action(const CADDoc* doc) const;
    /// Says how many parts found none. Empty when all did.
    QString warning() const;
    /// The area of the placed parts over that of the box around them.
    float density() const { return m_nester->bestRatio(); }

private:
    UndoActionPtr addCopies(const CADDoc* doc, const ElementList& sources,
                            const std::vector<ElementGeometryPtr>& geometries) const;

    NestSettings m_settings;
    std::vector<NestItem> m_items;
    std::unique_ptr<micronest::Nester> m_nester = std::make_unique<micronest::Nester>();
};
