# BuiltExports.h: the names of VudoVez1.def as a C array, for the tests that compare export tables.
function(vudo_built_exports_header out_dir)
  set(def ${CMAKE_SOURCE_DIR}/src/VudoVez1.def)
  file(STRINGS ${def} def_lines)
  set(export_list "")
  foreach(line IN LISTS def_lines)
    if(line MATCHES "^[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      string(APPEND export_list "    \"${CMAKE_MATCH_1}\",\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${out_dir}/BuiltExports.h
    CONTENT "#pragma once\n// Made from VudoVez1.def by CMake.\nstatic const char* const BuiltExports[] = {\n${export_list}};\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
endfunction()
