#pragma once

#include "cam2d/CMachineOp2d.h"
#include "geometry/Bounds2d.h"
#include "geometry/CPolyline2d.h"
#include "machining/ToolpathMove.h"

#include <mutex>

struct ContourPassParams;

namespace cam {
struct BoundedArea;
}

/// Cuts along contours, on the line or beside it, in depth passes with optional ramps and tabs.
class ContourOp : public CMachineOp2d {
public:
    /// The values are those stored in documents.
    enum class OffsetDirection { Inside = -1, OnLine = 0, Outside = 1, BothSides = 2 };

    void SetOffsetDirection(OffsetDirection direction) { offsetDirection = direction; }
    void SetOffsetDirection(int storedCode) { offsetDirection = static_cast<OffsetDirection>(storedCode); }
    /// Depths are z values: negative below the top of the stock.
    void SetStartDepth(double z) { startDepth = z; }
    void SetEndDepth(double z) { endDepth = z; }
    void SetStepdown(double depth) { stepdown = depth; }
    void SetStockToLeave(double thickness);
    void SetClimb(bool on);
    void SetRampAngle(double degrees) { rampAngle = degrees; }
    void SetEnableRamping(bool on) { enableRamping = on; }
    void SetTabWidth(double width);
    void SetTabHeight(double height);
    /// Paths are cut off at the box; one that is not valid limits nothing.
    void SetClipBox(const Bounds2d& box) { clipBox = box; }

    void AddClosedContour(const CPolyline2d& contour) { closedContours.push_back(contour); }
    void AddOpenContour(const CPolyline2d& contour) { openContours.push_back(contour); }
    void ClearTabs();
    void AddTab(const Point2d& position);

    /// Always true; a cancellation shows on the progress.
    bool Calculate(const std::shared_ptr<kr::progress>& progress) override;

    /// Appends the depth passes of the calculated paths. False when cancelled, or when the stepdown
    /// is not positive.
    bool WriteMoves(std::vector<ToolpathMove>& moves, const std::shared_ptr<kr::progress>& progress) const;
    bool Output(const Point& origin, double clearance, COutput& output,
                const std::shared_ptr<kr::progress>& progress) override;

    std::wstring GetName() const override { return L"Contour Op"; }
    const char* GetTypeKey() const override { return "contour2d"; }
    void Reset() override;
    /// The tool-centre paths at z 0, in cutting order.
    const std::vector<CPolyline>& GetPaths() const override { return paths; }

private:
    using Group = std::vector<CPolyline>;

    template <typename T>
    void SetAndReset(T& setting, T value);
    double CutterOffset() const;
    void FollowContours();
    std::vector<int> OffsetClosedContours(kr::progress& progress);
    void OffsetRegion(const cam::BoundedArea& area);
    void AddRingGroup(Group innerRings, Group outerRings);
    void OffsetOpenContours();
    void ApplyTabs();
    std::vector<CPolyline> MarkedPaths(const Point& origin) const;
    ContourPassParams PassParams(double originZ) const;

    OffsetDirection offsetDirection = OffsetDirection::OnLine;
    double startDepth = 0.0;
    double endDepth = -10.0;
    double stepdown = 3.0;
    double stockToLeave = 0.0;
    bool climb = false;
    double rampAngle = 20.0;
    bool enableRamping = false;
    double tabWidth = 8.0;
    double tabHeight = 5.0;
    Bounds2d clipBox;

    mutable std::mutex tabMutex;
    std::vector<Point2d> tabs;
    std::vector<CPolyline2d> closedContours;
    std::vector<CPolyline2d> openContours;

    std::vector<Group> groups; ///< Their z is above 0 on the tabs.
    std::vector<CPolyline> paths;
};
