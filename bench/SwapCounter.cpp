// Preloaded into the real program by the benchmark to count the frames it shows: every
// glXSwapBuffers adds one to a 64-bit counter in the file named by QUELLIX_BENCH_SWAP_FILE,
// which the benchmark reads while the program runs. Nothing in the program changes.

#include <GL/glx.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

std::atomic<std::uint64_t>* OpenCounter() {
    const char* path = std::getenv("QUELLIX_BENCH_SWAP_FILE");
    const int fd = path ? open(path, O_RDWR) : -1;
    if (fd < 0)
        return nullptr;
    void* mapped = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return mapped == MAP_FAILED ? nullptr : static_cast<std::atomic<std::uint64_t>*>(mapped);
}

} // namespace

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    using SwapFn = void (*)(Display*, GLXDrawable);
    static const auto real = reinterpret_cast<SwapFn>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    static std::atomic<std::uint64_t>* const counter = OpenCounter();
    real(display, drawable);
    if (counter)
        counter->fetch_add(1, std::memory_order_relaxed);
}
