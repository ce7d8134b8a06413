// Placeholder translation unit for a module that holds only headers.
