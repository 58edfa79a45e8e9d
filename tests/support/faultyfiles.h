#pragma once

// Ways to make files misbehave as a full disk, a pipe or a vanished reader
// do, without root. The calls to the operating system stay in this unit.

#include <QString>

#include <functional>

namespace dalvino::test {

// Runs body in a child process and returns the status it exits with, or -1
// when it did not exit normally (a signal ended it).
int ExitStatusOfChild(const std::function<int()> &body);

// A child process that runs body while the caller goes on; its status is
// waited for when asked, or at the latest when the object goes.
class ChildProcess final {
public:
    explicit ChildProcess(const std::function<int()> &body);
    ~ChildProcess() { exitStatus(); }
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // As ExitStatusOfChild; -1 too when it could not be started.
    int exitStatus();

private:
    int pid_ = -1;
    int status_ = -1;
};

// Ends the calling process by a signal once the seconds have passed: a
// child that would hang on a fault ends, and its parent sees that it did not
// exit normally.
void EndThisProcessAfter(unsigned seconds);

// While it lives, no file that this process writes can grow past the given
// number of bytes: a write that would pass the limit is cut short there, or
// fails, as on a full disk, instead of raising a signal.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return set_; }

private:
    bool set_ = false;
    unsigned long long previousSoftLimit_ = 0;
};

// Makes a named pipe (a FIFO) at the path.
bool MakeNamedPipe(const QString &path);

// The reading end of a named pipe, opened without waiting for a writer.
class NamedPipeReader final {
public:
    explicit NamedPipeReader(const QString &path);
    ~NamedPipeReader() { close(); }
    NamedPipeReader(const NamedPipeReader &) = delete;
    NamedPipeReader &operator=(const NamedPipeReader &) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    void close();

private:
    int descriptor_ = -1;
};

// Writes to a pipe whose reader has gone. True when the write failed with
// the broken-pipe error; a process that does not ignore that signal ends
// here instead.
bool WriteToPipeWithoutReaderFails();

} // namespace dalvino::test
