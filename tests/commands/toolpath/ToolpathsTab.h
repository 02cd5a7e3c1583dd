#pragma once

#include "commands/toolpath/tab/PostDialog.h"
#include "commands/toolpath/tab/ToolpathPane.h"
#include "support/model/Toolpaths.h"
#include "support/model/Vectors.h"
#include "support/ui/WindowDriver.h"
#include "toolpaths/ToolpathModel.h"
#include "toolpaths/kinds/PocketToolpath.h"

#include <QTreeView>

/// A window that shows the Toolpaths tab, with a link that stays on the loopback address.
struct ToolpathsTab : WindowDriver {
    explicit ToolpathsTab(const MachineLinkSettings& link = {0, 0, QHostAddress(QHostAddress::LocalHost)})
        : WindowDriver({.designTab = [](VelmoraWindow*) { return new QWidget; },
                        .toolpathsTab = [link](VelmoraWindow* window) { return new ToolpathPane(window, link); },
                        .choosePostProcessor = choosePostProcessor})
    {
        showTab("Toolpaths");
    }

    ToolpathManager& toolpaths() const { return *doc().toolpathManager(); }
    QTreeView* tree() const { return find<QTreeView>("toolpathView"); }

    void waitForResults()
    {
        waitUntil([this] { return toolpaths().isUpToDate() && !toolpaths().toolpathsCalculating(); });
    }

    /// A calculated pocket in a new rectangle.
    ToolpathPtr addPocket()
    {
        const DocElementExPtr outline = vectors::rectangle(10, 10, 30, 20);
        doc().addElement(outline);
        const auto pocket = addToolpath<PocketToolpath>(doc(), {outline});
        waitForResults();
        return pocket;
    }

    /// The middle of the row of a group or a toolpath, in the tree's viewport.
    QPoint rowOf(const auto& item) const
    {
        return tree()->visualRect(toolpaths().model()->indexOf(item.get())).center();
    }

    void pickFor(const auto& item, const QString& entry)
    {
        clickOn(tree()->viewport(), rowOf(item), Qt::RightButton);
        pick(entry);
    }
};
