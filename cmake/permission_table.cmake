# Turns the capability files into the permission table: a C++ source compiled into the program
# and a JSON copy for the page tests. Run as
#   cmake -DCAPABILITIES=a.json|b.json -DOUT_CPP=... -DOUT_JSON=... -P permission_table.cmake
# Every name is checked against a strict pattern, so nothing from the files can change the code
# written below.

cmake_minimum_required(VERSION 3.25)

function(fail file message)
  message(FATAL_ERROR "${file}: ${message}")
endfunction()

function(json_text_list file json key out)
  string(JSON kind ERROR_VARIABLE error TYPE "${json}" ${key})
  if(error OR NOT kind STREQUAL "ARRAY")
    fail("${file}" "\"${key}\" must be an array of texts")
  endif()
  string(JSON count LENGTH "${json}" ${key})
  set(values "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON kind TYPE "${json}" ${key} ${index})
      if(NOT kind STREQUAL "STRING")
        fail("${file}" "\"${key}\" must be an array of texts")
      endif()
      string(JSON value GET "${json}" ${key} ${index})
      list(APPEND values "${value}")
    endforeach()
  endif()
  set(${out} "${values}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" capability_files "${CAPABILITIES}")
set(all_commands "")
foreach(file IN LISTS capability_files)
  file(READ "${file}" json)
  string(JSON identifier ERROR_VARIABLE error GET "${json}" identifier)
  if(error)
    fail("${file}" "no \"identifier\"")
  endif()
  json_text_list("${file}" "${json}" windows windows)
  json_text_list("${file}" "${json}" commands commands)
  if(NOT windows)
    fail("${file}" "\"windows\" is empty")
  endif()
  foreach(window IN LISTS windows)
    if(NOT window MATCHES "^[a-z0-9-]+\\*?$")
      fail("${file}" "bad window pattern \"${window}\"")
    endif()
  endforeach()
  set(seen "")
  foreach(command IN LISTS commands)
    if(NOT command MATCHES "^([a-z][a-z0-9_]*|plugin:[a-z]+\\|[a-z_]+)$")
      fail("${file}" "bad command name \"${command}\"")
    endif()
    if(command IN_LIST seen)
      fail("${file}" "\"${command}\" is listed twice")
    endif()
    list(APPEND seen "${command}")
    list(APPEND all_commands "${command}")
    string(HEX "${command}" key)
    list(APPEND windows_of_${key} ${windows})
  endforeach()
endforeach()

list(REMOVE_DUPLICATES all_commands)
list(SORT all_commands)

set(arrays "")
set(grants "")
set(json_members "")
set(index 0)
foreach(command IN LISTS all_commands)
  string(HEX "${command}" key)
  set(windows ${windows_of_${key}})
  list(REMOVE_DUPLICATES windows)
  list(SORT windows)
  list(TRANSFORM windows PREPEND "\"")
  list(TRANSFORM windows APPEND "\"")
  list(JOIN windows ", " window_texts)
  string(APPEND arrays "constexpr std::string_view kWindows${index}[] = {${window_texts}};\n")
  string(APPEND grants "    {\"${command}\", kWindows${index}},\n")
  list(APPEND json_members "  \"${command}\": [${window_texts}]")
  math(EXPR index "${index} + 1")
endforeach()
list(JOIN json_members ",\n" json_body)

file(WRITE "${OUT_CPP}.tmp" "// Generated from capabilities/*.json by cmake/permission_table.cmake. Do not edit.
#include \"config/permission_table.hpp\"

namespace fq::config {
namespace {

${arrays}
constexpr CommandGrant kGrants[] = {
${grants}};

}  // namespace

std::span<const CommandGrant> command_grants() {
  return kGrants;
}

}  // namespace fq::config
")
file(WRITE "${OUT_JSON}.tmp" "{\n${json_body}\n}\n")
# Unchanged output keeps its time stamp, so a capability edit that changes nothing rebuilds nothing.
file(COPY_FILE "${OUT_CPP}.tmp" "${OUT_CPP}" ONLY_IF_DIFFERENT)
file(COPY_FILE "${OUT_JSON}.tmp" "${OUT_JSON}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT_CPP}.tmp" "${OUT_JSON}.tmp")
