#pragma once

namespace print {

// Held for the pages of one print: the memory a printer's device frees after
// each page stays in the process for the next page, instead of going back to
// the system and being faulted in again page after page. At its end the
// process gives back what it does not use, so a print leaves no memory
// behind. Runs may overlap; the last one to end puts things back.
class PrintRunMemory {
public:
    PrintRunMemory();
    ~PrintRunMemory();
    PrintRunMemory(const PrintRunMemory&) = delete;
    PrintRunMemory& operator=(const PrintRunMemory&) = delete;
};

}  // namespace print
