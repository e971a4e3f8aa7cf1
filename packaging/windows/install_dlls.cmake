# Installs the DLLs the program loads: Qt's plugins, each into the folder named as the one it comes
# from in Qt's plugins (platforms/, styles/), where Qt looks for them beside the program, and
# beside the program the DLLs that the .exe and the plugins import, and theirs in turn, found by
# name in the folders of Qt's and the compiler's DLLs. A DLL that none of the folders holds is
# Windows' own. Run at install time, with
#   program          the built .exe
#   plugins          Qt's plugins the program loads
#   dll_folders      where the DLLs are found
#   objdump, strip   the cross binutils' tools: objdump reads a PE file's import table
# CMake's file(GET_RUNTIME_DEPENDENCIES) is not used: it lower-cases the DLLs' names, as Windows
# compares them, and then misses Qt6Core.dll in a folder of Linux's, which tells case (CMake 3.25).

cmake_policy(VERSION 3.25)  # an install script starts with CMake 2.x's policies

# Windows compares DLL names without case.
foreach(folder IN LISTS dll_folders)
    file(GLOB dlls "${folder}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" key)
        if(NOT DEFINED "path_of_${key}")
            set("path_of_${key}" "${dll}")
        endif()
    endforeach()
endforeach()

set(to_read "${program}" ${plugins})
set(needed "")
while(to_read)
    list(POP_FRONT to_read binary)
    execute_process(COMMAND "${objdump}" -p "${binary}" OUTPUT_VARIABLE dump
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: " "" name "${import}")
        string(TOLOWER "${name}" key)
        if(DEFINED "path_of_${key}" AND NOT "${path_of_${key}}" IN_LIST needed)
            list(APPEND needed "${path_of_${key}}")
            list(APPEND to_read "${path_of_${key}}")
        endif()
    endforeach()
endwhile()

file(INSTALL ${needed} DESTINATION "${CMAKE_INSTALL_PREFIX}")
set(installed "")
foreach(plugin IN LISTS plugins)
    get_filename_component(plugin_name "${plugin}" NAME)
    get_filename_component(plugin_folder "${plugin}" DIRECTORY)
    get_filename_component(plugin_folder "${plugin_folder}" NAME)
    file(INSTALL "${plugin}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${plugin_folder}")
    list(APPEND installed "${plugin_folder}/${plugin_name}")
endforeach()

# As `cmake --install --strip` and CPack's CPACK_STRIP_FILES strip the program.
if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll IN LISTS needed)
        get_filename_component(name "${dll}" NAME)
        list(APPEND installed "${name}")
    endforeach()
    foreach(name IN LISTS installed)
        execute_process(COMMAND "${strip}" --strip-unneeded
                                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${name}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
