#include "cad2d/BackgroundPool.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace {

/// More than ever run at once, so that no task waits for another's thread.
constexpr int MostTasks = 16;

class BackgroundPool : public QThreadPool {
public:
    BackgroundPool()
    {
        setMaxThreadCount(MostTasks);
        qAddPostRoutine([] { backgroundPool()->waitForDone(); });
    }
};

} // namespace

QThreadPool* backgroundPool()
{
    static BackgroundPool pool;
    return &pool;
}
