# Writes the case-folding table of the project from the Unicode character
# database's CaseFolding.txt: the common (C) and simple (S) foldings, one
# pair a code point, in ascending order as the file lists them.
#   cmake -DINPUT=CaseFolding.txt -DOUTPUT=casefoldingtable.cpp -P casefoldingtable.cmake
if(NOT EXISTS "${INPUT}")
  message(FATAL_ERROR "${INPUT} is missing: install Debian's unicode-data package")
endif()
file(STRINGS "${INPUT}" lines REGEX "^[0-9A-F]+; [CS]; [0-9A-F]+;")
file(STRINGS "${INPUT}" version_line LIMIT_COUNT 1 REGEX "^# CaseFolding-")
string(REGEX REPLACE "^# " "" version_line "${version_line}")
set(pairs "")
set(count 0)
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([0-9A-F]+); [CS]; ([0-9A-F]+);" matched "${line}")
  string(APPEND pairs "    {0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count LESS 1000)
  message(FATAL_ERROR "${INPUT} holds only ${count} simple foldings")
endif()
file(WRITE "${OUTPUT}.new" "// Generated from ${version_line} by numeric/casefoldingtable.cmake.
#include \"numeric/casefolding.h\"

namespace dalvino::casefolding {

const FoldPair kFoldPairs[] = {
${pairs}};

const std::size_t kFoldPairCount = sizeof kFoldPairs / sizeof kFoldPairs[0];

} // namespace dalvino::casefolding
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
