# Shared build helpers.

set(TQ_LANGUAGE_SUFFIXES _ae _cn _da _de _du _en _fr _gr _it _jp _no _pr _ru _sp _sw _tk)

# tq_add_subsystem_library(<target> [DIRS ...] [LIBS ...]): one static library from every source
# below the current folder (or below each of DIRS, relative to the source root), so that new files
# join without editing a shared list.
function(tq_add_subsystem_library target)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS;EXCLUDE" ${ARGN})
    set(roots ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARG_DIRS)
        list(TRANSFORM ARG_DIRS PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE roots)
    endif()
    set(srcs)
    foreach(root ${roots})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.c ${root}/*.h)
        list(APPEND srcs ${found})
    endforeach()
    # Static-plugin import units are linked straight into each program (see below).
    list(FILTER srcs EXCLUDE REGEX ".*Import\\.cpp$")
    foreach(pattern ${ARG_EXCLUDE})
        list(FILTER srcs EXCLUDE REGEX "${pattern}")
    endforeach()
    if(NOT srcs)
        message(FATAL_ERROR "${target}: no sources under ${roots}")
    endif()
    add_library(${target} STATIC ${srcs})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# tq_add_translations(<target> <resource-prefix> <base-name> <ts-folder>): merges every
# <ts-folder>/**/<base-name><suffix>.ts of one language into one .qm and compiles it into the
# target under <resource-prefix>/<base-name><suffix>.qm. Areas keep their own .ts fragments.
function(tq_add_translations target prefix base tsdir)
    set(qmdir ${CMAKE_CURRENT_BINARY_DIR}/${target}_${base}_qm)
    set(qms)
    foreach(sfx ${TQ_LANGUAGE_SUFFIXES})
        file(GLOB_RECURSE ts CONFIGURE_DEPENDS ${tsdir}/${base}${sfx}.ts)
        if(ts)
            set(qm ${qmdir}/${base}${sfx}.qm)
            add_custom_command(OUTPUT ${qm}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${qmdir}
                COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
                DEPENDS ${ts} VERBATIM)
            list(APPEND qms ${qm})
        endif()
    endforeach()
    if(qms)
        set_source_files_properties(${qms} PROPERTIES GENERATED TRUE)
        qt_add_resources(${target} "${target}_${base}_translations" PREFIX "${prefix}" BASE ${qmdir} FILES ${qms})
    endif()
endfunction()

# tq_add_test(<name> SOURCES ... LIBS ...): a Qt Test executable registered with ctest. Every test
# program links tq_test_env (tests/CMakeLists.txt), which gives it a temporary HOME and XDG folders
# of its own before main, so no test touches a real user's files, under ctest or not.
function(tq_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test tq_test_env ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 600)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};${ARG_ENV}")
endfunction()
