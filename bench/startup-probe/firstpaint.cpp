#include "firstpaint.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace {

// Nanoseconds of CLOCK_REALTIME; the launcher's stamp comes from the same clock.
long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// STARTUP_PROBE_T0 holds seconds since the epoch with a fractional part ("1700000000.123456",
// bash's EPOCHREALTIME); parsed by hand so no locale decides the decimal separator.
long long launchStampNs()
{
    const char *text = std::getenv("STARTUP_PROBE_T0");
    if (text == nullptr || *text == '\0')
        return -1;
    long long seconds = 0;
    long long fraction = 0;
    long long scale = 1'000'000'000LL;
    const char *p = text;
    for (; *p >= '0' && *p <= '9'; ++p)
        seconds = seconds * 10 + (*p - '0');
    if (*p == '.' || *p == ',') {
        for (++p; *p >= '0' && *p <= '9' && scale > 1; ++p) {
            scale /= 10;
            fraction += (*p - '0') * scale;
        }
    }
    if (*p != '\0' && !(*p >= '0' && *p <= '9'))
        return -1;
    return seconds * 1'000'000'000LL + fraction;
}

// Peak resident set of this process in KiB, from the kernel's high-water mark.
long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// With STARTUP_PROBE_MAPS set, where the resident memory is: KiB per mapped file (heap and
// other anonymous memory under their kernel names), largest first, on stderr. With it set
// to 2, each mapping with its permissions and file offset: which sections are resident.
void printResidentByMapping()
{
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, long> residentKiB;
    std::string line;
    std::string current;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            residentKiB[current] += std::strtol(line.c_str() + 4, nullptr, 10);
            continue;
        }
        // A mapping's header: range, permissions, offset, device, inode, then the name if any.
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, name;
        if (!(fields >> range >> permissions >> offset >> device >> inode) || range.find('-') == std::string::npos)
            continue;
        std::getline(fields >> std::ws, name);
        current = name.empty() ? "[anonymous]" : name;
        if (std::getenv("STARTUP_PROBE_MAPS")[0] == '2') // each mapping on its own
            current += " " + permissions + " @" + offset;
    }
    std::vector<std::pair<long, std::string>> sorted;
    for (const auto &[name, kib] : residentKiB)
        sorted.emplace_back(kib, name);
    std::sort(sorted.rbegin(), sorted.rend());
    for (const auto &[kib, name] : sorted)
        if (kib > 0)
            std::fprintf(stderr, "%8ld KiB  %s\n", kib, name.c_str());
}

// Watches every event of the application for the first Paint of the probed top-level
// window. The window's children paint in the same pass, after it; the reading is taken
// from a queued call, once that whole pass and its flush are done.
class FirstPaintFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && std::string(widget->metaObject()->className()) == probedWindowClass()) {
                seen_ = true;
                QMetaObject::invokeMethod(this, &FirstPaintFilter::report, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void report()
    {
        const long long end = nowNs();
        const long long start = launchStampNs();
        const double ms = start < 0 ? -1.0 : double(end - start) / 1e6;
        std::printf("first-paint-ms %.3f peak-rss-kib %ld\n", ms, peakResidentKiB());
        std::fflush(stdout);
        if (std::getenv("STARTUP_PROBE_MAPS") != nullptr)
            printResidentByMapping();
        if (start < 0)
            std::fprintf(stderr, "STARTUP_PROBE_T0 is not set: no start-up time (run through bench/startup)\n");
        QCoreApplication::quit();
    }

    bool seen_ = false;
};

void installFirstPaintFilter()
{
    qApp->installEventFilter(new FirstPaintFilter(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintFilter)
