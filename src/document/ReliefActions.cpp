#include "document/ReliefActions.h"

#include "document/CADDoc.h"
#include "relief/Component.h"

UndoActionPtr removeComponentAction(const CADDoc* doc, const QString& id, vlArtDoc::Rebuild rebuild)
{
    const art::ComponentList before = doc->artDoc()->components();
    art::ComponentList after = before;
    std::erase_if(after, [&](const art::ComponentPtr& component) { return component->id() == id.toStdString(); });

    const auto install = [rebuild](const art::ComponentList& list) -> DocumentFunction {
        return [list, rebuild](CADDoc* target) { target->artDoc()->setComponents(list, rebuild); };
    };
    return CreateUndoRedo("Remove Component", install(after), install(before));
}
