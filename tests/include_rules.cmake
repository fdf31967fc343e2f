# The floors of src/, from the ground up: forms/ (the form run time), then
# pictures/ (the picture model and the pictures everyone carries), then
# common/ (helpers every window may use), then each subsystem (shell/,
# betting/, games/<name>/, markets/<name>/), then the top that joins them
# (all_windows.cpp, modulo1.h, all_pictures.cpp, script/, desktop/). A file
# includes its own floor and those below it, and no other subsystem: a
# subsystem reaches its own program-wide variables and pictures only.
#
#   cmake -DSRC=<path of src> -P include_rules.cmake

cmake_minimum_required(VERSION 3.20)

if(NOT SRC OR NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "include_rules: SRC must name the src folder")
endif()

# The floor a path under src/ belongs to; "top" for the joining files.
function(floor_of path out)
  if(path MATCHES "^(games|markets)/([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "top" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(broken FALSE)
foreach(f IN LISTS sources)
  floor_of("${f}" owner)
  if(owner MATCHES "^(top|script|desktop)$")
    continue()
  elseif(owner STREQUAL "forms")
    set(allowed forms)
  elseif(owner STREQUAL "pictures")
    set(allowed forms pictures)
  elseif(owner STREQUAL "common")
    set(allowed forms pictures common)
  else()
    set(allowed forms pictures common "${owner}")
  endif()
  list(JOIN allowed ", " may)
  get_filename_component(dir "${f}" DIRECTORY)
  file(STRINGS "${SRC}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
    # A name beside the including file is of its own folder.
    if(NOT inc MATCHES "/" AND EXISTS "${SRC}/${dir}/${inc}" AND NOT dir STREQUAL "")
      set(inc "${dir}/${inc}")
    endif()
    floor_of("${inc}" to)
    if(NOT to IN_LIST allowed)
      message(NOTICE "${f} includes ${inc}: ${owner} may include only ${may}")
      set(broken TRUE)
    endif()
  endforeach()
endforeach()

if(broken)
  message(FATAL_ERROR "includes above their floor or into another subsystem, named above")
endif()
