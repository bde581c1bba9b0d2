# The program's layers, each a static library that sees only its own folders
# and those of the layers it links: its sources compile against an include
# root of its own (under the build tree) that holds links to just those
# folders' files, so an include against the grain fails to build.
#
#   ql_layer(<target> FOLDERS <folders...> [LINKS <layers...>] [EXCLUDE <regex>])
#
# FOLDERS are the layer's own folders (their .cpp files are its sources, all
# but those EXCLUDE matches); LINKS are the layers under it.
function(ql_layer target)
    cmake_parse_arguments(L "" "EXCLUDE" "FOLDERS;LINKS" ${ARGN})
    set(sees ${L_FOLDERS})
    foreach(below IN LISTS L_LINKS)
        get_target_property(theirs ${below} QL_SEES)
        list(APPEND sees ${theirs})
    endforeach()
    list(REMOVE_DUPLICATES sees)

    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${root})
    foreach(folder IN LISTS sees)
        file(MAKE_DIRECTORY ${root}/${folder})
        file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
        foreach(file IN LISTS files)
            get_filename_component(name ${file} NAME)
            file(CREATE_LINK ${file} ${root}/${folder}/${name} SYMBOLIC)
        endforeach()
    endforeach()

    set(sources)
    foreach(folder IN LISTS L_FOLDERS)
        file(GLOB own CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${own})
    endforeach()
    if(L_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PRIVATE ${root})
    target_link_libraries(${target} PUBLIC ${L_LINKS})
    set_target_properties(${target} PROPERTIES QL_SEES "${sees}" QL_INCLUDE_ROOT ${root})
endfunction()

# The portable layers, the same for both runtimes, bottom to top.
function(ql_program_layers)
    ql_layer(ql_platform FOLDERS platform)
    ql_layer(ql_core FOLDERS core assets LINKS ql_platform)
    ql_layer(ql_tools FOLDERS tools LINKS ql_core)
    ql_layer(ql_scheduler FOLDERS scheduler LINKS ql_core)
    ql_layer(ql_portals FOLDERS portals LINKS ql_core)
    ql_layer(ql_shell FOLDERS shell LINKS ql_core)
    # The toolbar's "more" button restores MainWindow through the shell.
    ql_layer(ql_toolbar FOLDERS toolbar LINKS ql_shell)
    ql_layer(ql_app FOLDERS app LINKS ql_tools ql_scheduler ql_portals ql_shell ql_toolbar)
endfunction()

# A check that the layer refuses a header of a layer above it: a one-line file
# that includes the header, compiled against the layer's include root, passes
# only when the compiler reports that header missing.
function(ql_layer_refuses target header)
    get_target_property(root ${target} QL_INCLUDE_ROOT)
    string(MAKE_C_IDENTIFIER "${target}_${header}" name)
    set(probe ${CMAKE_BINARY_DIR}/layer_probes/${name}.cpp)
    file(WRITE ${probe} "#include \"${header}\"\n")
    add_test(NAME layers.${name} COMMAND ${CMAKE_CXX_COMPILER} -std=c++17 -fsyntax-only -I${root} ${probe})
    set_tests_properties(layers.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${header}: No such file")
endfunction()
