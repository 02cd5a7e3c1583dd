/*
 * A toolpath without settings of its own. Its calculation holds the calling thread in a polling
 * loop until the progress object reports a kill, and then yields nothing.
 */
#pragma once

#include "foundation/progress.h"
#include "toolpaths/IToolpath.h"
#include "toolpaths/vlTool.h"

#include <QThread>

/// Calculates until it is cancelled.
class EndlessToolpath : public IToolpath {
public:
    EndlessToolpath(ToolpathDocument* document, const QString& uuid) : IToolpath(document, uuid, 1) {}
    EndlessToolpath(const EndlessToolpath& other, const QString& uuid) : IToolpath(other, uuid, 1) {}

    const char* typeIdLiteral() const override { return "endless"; }
    const char* typeDisplayName() const override { return "Endless"; }
    vlTool tool() const override { return {}; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override
    {
        return std::make_shared<EndlessToolpath>(*this, uuid);
    }

    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs&,
                                              const std::shared_ptr<kr::progress>& progress) const override
    {
        // The sleep keeps the loop from using a whole core, and a cancel is noticed after about 5
        // ms. Without one, the call does not return.
        while (!progress->Killed())
            QThread::msleep(5);
        return nullptr;
    }

private:
    void writeJson(QJsonObject&) const override {}
    bool readJson(const QJsonObject&, int) override { return true; }
};
