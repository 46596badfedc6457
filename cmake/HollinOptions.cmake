# One place for the language level, warnings and Qt strictness of every target.
add_library(hollin_options INTERFACE)
target_compile_features(hollin_options INTERFACE cxx_std_20)
target_compile_options(hollin_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference -Wformat=2)
# Every build the scripts make (CI's among them) treats a warning as an error.
option(HOLLIN_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(HOLLIN_WARNINGS_AS_ERRORS)
  target_compile_options(hollin_options INTERFACE -Werror)
endif()
target_compile_definitions(hollin_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# A component library of this project: name, sources, and the libraries it
# uses: LIBS reach its users too, PRIVATE_LIBS stay its own (a library whose
# calls only it may make). A library names its LAYER (platform < common < appraisal, assessment
# < tools) and whether it is a CORE: rules, queries and stored formats on
# Qt Core, free of widgets. The layering test checks every library so named.
function(hollin_library name)
  cmake_parse_arguments(ARG "CORE" "LAYER" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC hollin_options ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  if(ARG_LAYER)
    set_target_properties(${name} PROPERTIES HOLLIN_LAYER ${ARG_LAYER} HOLLIN_CORE ${ARG_CORE})
    set_property(GLOBAL APPEND PROPERTY HOLLIN_LAYERED_LIBRARIES ${name})
  endif()
endfunction()
