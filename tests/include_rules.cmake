# The floors of src/, from the ground up: forms/ (the form run time), then
# pictures/ (the picture model and the pictures everyone carries), then
# common/ (helpers every window may use), then each subsystem (shell/,
# betting/, games/<name>/, markets/<name>/), then the top that joins them
# (all_windows.cpp, modulo1.h, all_pictures.cpp, script/, desktop/). A file
# includes its own floor and those below it, and no other subsystem: a
# subsystem reaches its own program-wide variables and pictures only.
#
# Within desktop/, its own floors: the basics, then the pictures (painted,
# then rendered and kept), then the faces and widgets of controls, then the
# windows and the host, then the program's main. A file includes those of
# its own floor and below: the painter never reaches a window, and every
# window's header (all_windows.h) is for the windows' floor and main alone.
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

set(desktop_floors basics pictures controls windows app)
set(desktop_basics beeper colours cursors fonts geometry image_cache notice options services svg_path work_threads)
set(desktop_pictures pictograms picture_text picture_painter picture_renderer)
set(desktop_controls control_paint control_widgets picture_files)
set(desktop_windows form_view form_view_helpers form_view_pictures form_view_widgets idle_faces surface host
    miniature)

# The desktop floor of a path under src/, by its index in desktop_floors;
# -1 when it is not the desktop's.
function(desktop_floor_of path out)
  set(${out} -1 PARENT_SCOPE)
  if(path MATCHES "^desktop/app/")
    list(FIND desktop_floors app index)
    set(${out} ${index} PARENT_SCOPE)
  elseif(path MATCHES "^desktop/([^/.]+)\\.(h|cpp)$")
    set(name "${CMAKE_MATCH_1}")
    foreach(floor IN LISTS desktop_floors)
      if(name IN_LIST desktop_${floor})
        list(FIND desktop_floors ${floor} index)
        set(${out} ${index} PARENT_SCOPE)
        return()
      endif()
    endforeach()
    message(NOTICE "${path}: not on any of the desktop's floors (tests/include_rules.cmake names them)")
    set(${out} -2 PARENT_SCOPE)
  endif()
endfunction()

list(FIND desktop_floors pictures pictures_floor)
list(FIND desktop_floors windows windows_floor)
foreach(f IN LISTS sources)
  if(NOT f MATCHES "^desktop/")
    continue()
  endif()
  desktop_floor_of("${f}" own)
  if(own EQUAL -2)
    set(broken TRUE)
    continue()
  endif()
  file(STRINGS "${SRC}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
    if(inc STREQUAL "all_windows.h")
      set(to ${windows_floor})
    elseif(inc STREQUAL "all_pictures.h")
      set(to ${pictures_floor})
    else()
      desktop_floor_of("${inc}" to)
    endif()
    if(to GREATER own)
      list(GET desktop_floors ${own} mine)
      list(GET desktop_floors ${to} theirs)
      message(NOTICE "${f} includes ${inc}: the desktop's ${mine} may not reach its ${theirs}")
      set(broken TRUE)
    endif()
  endforeach()
endforeach()

if(broken)
  message(FATAL_ERROR "includes above their floor or into another subsystem, named above")
endif()
