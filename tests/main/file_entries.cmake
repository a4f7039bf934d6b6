# Splits a "name|bytes" entry of the data folder scripts into its file name
# and its contents.
function(split_file_entry entry name_var bytes_var)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} name)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${entry}" ${start} -1 bytes)
  set(${name_var} "${name}" PARENT_SCOPE)
  set(${bytes_var} "${bytes}" PARENT_SCOPE)
endfunction()
