// A value that the test still sees after the box, a forked process, has changed it.
#pragma once

#include <sys/mman.h>

#include <new>

template <class T>
class SharedWithBox {
public:
    SharedWithBox()
        : value_(new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS,
                           -1, 0)) T{}) {}
    SharedWithBox(const SharedWithBox&) = delete;
    ~SharedWithBox() { munmap(value_, sizeof(T)); }

    T& operator*() const { return *value_; }
    T* operator->() const { return value_; }

private:
    T* value_;
};
