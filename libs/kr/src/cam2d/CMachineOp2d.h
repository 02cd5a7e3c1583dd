#pragma once

#include "geometry/CPolyline.h"
#include "machining/ToolInfo.h"
#include "machining/ToolSpeeds.h"

#include <memory>
#include <string>
#include <vector>

class COutput;

namespace kr {
class progress;
}

/// An operation on 2-D contours: it holds its tool and settings, calculates paths and writes them
/// as moves.
class CMachineOp2d {
public:
    virtual ~CMachineOp2d() = default;

    virtual bool Calculate(const std::shared_ptr<kr::progress>& progress) = 0;
    /// Writes the calculated paths, relative to `origin`, straight to a machine output.
    virtual bool Output(const Point& origin, double clearance, COutput& output,
                        const std::shared_ptr<kr::progress>& progress) = 0;
    virtual std::wstring GetName() const = 0;
    /// Drops the results, and keeps the settings and contours.
    virtual void Reset() = 0;
    virtual void Clear() { Reset(); }
    virtual const char* GetTypeKey() const = 0;
    virtual const std::vector<CPolyline>& GetPaths() const = 0;

    ToolSpeeds speeds;
    ToolInfo tool;
    double tolerance = 0.01;
    std::wstring description;

protected:
    CMachineOp2d() = default;
    CMachineOp2d(const CMachineOp2d&) = default;
    CMachineOp2d& operator=(const CMachineOp2d&) = default;

    /// Announces the description, the tool and the feeds.
    void BeginOutput(COutput& output) const;
};
