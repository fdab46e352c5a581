/* The FreeType modules the page links: the game's two fonts are TrueType, drawn anti-aliased,
 * hinted by their own bytecode or by the auto-hinter. The other font formats and renderers would
 * only add to the download. */
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
