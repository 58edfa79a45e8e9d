// The global operator new of the address-space tests: memory that cannot be
// had raises std::bad_alloc, as the plain allocator's operator new does. A
// sanitizer's own operator new ends the process instead, so it is replaced
// here, on top of its malloc, which is told to return null.

#include <cstdlib>
#include <new>

extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1";
}

void *operator new(std::size_t size)
{
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void *operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, std::size_t) noexcept
{
    std::free(memory);
}
