# Where the DLLs a Windows build's programs load are: Qt's, and the compiler's runtime (its C++
# library, its unwinder, its threads), which the compiler names. The installer and the zip take
# them from there, and Wine finds them there; a compiler that names no such runtime stops the
# configuration rather than leave a package without its DLLs.

get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
    message(FATAL_ERROR "Qt6::Core names no release DLL, so the package would lack Qt's DLLs")
endif()
get_filename_component(qt_dll_folder ${qt_core_dll} DIRECTORY)
set(windows_dll_folders ${qt_dll_folder})
foreach(runtime_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime_dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${runtime_dll} is: the "
                            "Windows build is made with MinGW-w64's GCC, whose runtime it ships")
    endif()
    get_filename_component(folder ${found} DIRECTORY)
    list(APPEND windows_dll_folders ${folder})
endforeach()
list(REMOVE_DUPLICATES windows_dll_folders)
