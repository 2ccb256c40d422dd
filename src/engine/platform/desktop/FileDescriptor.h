/*
 * Closes a file descriptor when its owner goes; ownership moves but is never copied, and -1 stands
 * for none.
 */
#pragma once

#include <utility>

#include <unistd.h>

namespace Kiln {

/// Owns an open file of the operating system.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : m_Number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_Number(std::exchange(other.m_Number, -1)) {}
    // The operand is taken by value, so the old descriptor swaps into `other` and closes with it.
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(m_Number, other.m_Number);
        return *this;
    }
    ~FileDescriptor() {
        if (m_Number >= 0) close(m_Number);
    }

    explicit operator bool() const { return m_Number >= 0; }
    int Number() const { return m_Number; }

private:
    int m_Number;
};

}  // namespace Kiln
