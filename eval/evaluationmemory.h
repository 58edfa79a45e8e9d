#pragma once

#include <memory>

namespace dalvino {

// The working memory of evaluations — the stack of frames, the calls in
// progress, the scan index, the copy of a text without its spaces and the
// constants' values read — kept by a calculator from one request to the next, so
// that a batch of short texts allocates nothing once it is under way. It
// holds no state of a calculation: a copy starts empty, and after a text
// that needed much memory the memory is given back.
class EvaluationMemory {
public:
    EvaluationMemory();
    ~EvaluationMemory();
    EvaluationMemory(const EvaluationMemory &);
    EvaluationMemory &operator=(const EvaluationMemory &);
    EvaluationMemory(EvaluationMemory &&) noexcept;
    EvaluationMemory &operator=(EvaluationMemory &&) noexcept;

    // The values read from the constants' texts are kept from one
    // evaluation to the next until this is called; whoever gives the memory
    // to evaluators calls it whenever the constants or the marks change.
    void ForgetConstantsRead();

    struct Buffers;
    Buffers &buffers() { return *buffers_; }

private:
    std::unique_ptr<Buffers> buffers_;
};

} // namespace dalvino
