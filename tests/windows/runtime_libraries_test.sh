#!/usr/bin/env bash
# The install step's copying of runtime libraries (packaging/windows/copy_runtime_libraries.cmake),
# tried on Windows files that MinGW builds here: a program that needs MinGW's C++ runtime and, in
# data/ as the application module lies, a library that also needs its OpenMP runtime, all from
# folders outside the installed one. Every library they load must end up beside the program, once.
#   runtime_libraries_test.sh <MinGW g++> <scratch folder> <source folder>
set -euo pipefail
compiler=$1
scratch=$2
source_dir=$3
objdump=$(dirname "$compiler")/x86_64-w64-mingw32-objdump
runtime_dirs="$("$compiler" -print-file-name=libstdc++-6.dll | xargs dirname);/usr/x86_64-w64-mingw32/lib"

rm -rf "$scratch" && mkdir -p "$scratch/stage/data"
printf '#include <iostream>\n#include <thread>\nint main() { std::thread t([] { std::cout << 1; }); t.join(); }\n' \
    >"$scratch/program.cpp"
printf 'int sum() { int s = 0;\n#pragma omp parallel for reduction(+ : s)\nfor (int i = 0; i < 9; ++i) s += i;\nreturn s; }\n' \
    >"$scratch/module.cpp"
"$compiler" "$scratch/program.cpp" -o "$scratch/stage/snoopwick.exe"
"$compiler" -shared -fopenmp "$scratch/module.cpp" -o "$scratch/stage/data/snoopwick_app.dll"

copy() {
    cmake -DPREFIX="$scratch/stage" -DLIBRARY_DIRS="$runtime_dirs" \
        -DCMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM=windows+pe \
        -DCMAKE_GET_RUNTIME_DEPENDENCIES_TOOL=objdump \
        -DCMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND="$objdump" \
        -P "$source_dir/packaging/windows/copy_runtime_libraries.cmake" 2>&1
}
copy
for library in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libgomp-1.dll; do
    [ -f "$scratch/stage/$library" ] || { echo "not copied beside the program: $library"; exit 1; }
done
# Run again (an install over an install): nothing more is copied.
again=$(copy)
grep -q "Copied 0 libraries" <<<"$again" || { echo "a second install copied libraries again"; exit 1; }
echo "Every library that the program and the module load lies beside the program."
