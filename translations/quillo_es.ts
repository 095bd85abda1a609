<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>La recarga no se completó. Comprueba que terminaste el pago (o contacta con atención al cliente).</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>Esperando el resultado de la recarga…</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>¡Recarga realizada!</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>La recarga no se completó. Comprueba que terminaste el pago (o contacta con atención al cliente).</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>Recargar saldo</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Elige un importe</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Ahora mismo no hay importes de recarga disponibles.</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Pagar con</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Primero elige un importe.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Ahora mismo no hay ningún método de pago disponible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Carrito</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>Quitar lo seleccionado del carrito</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Listo para instalar</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>Otros juegos en este dispositivo</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>Instalar lo seleccionado</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>Desinstalar lo seleccionado</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>Borrar los archivos de otros juegos</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>No se puede conectar con la tienda. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>Todavía no tienes juegos.</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>Tu carrito está vacío.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recargar saldo</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>Eliminado del carrito.</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>La compra no se completó.</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>%1 seleccionados</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>Versión completa disponible</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>La portada de la tienda está cargando.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>¿Has olvidado la contraseña?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condiciones</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>No se puede conectar con la tienda. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>Ninguna noticia coincide con estas palabras.</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>Busca en las noticias de la tienda.</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Carrito</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>Tu aportación</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>Saldo restante</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pagar</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recargar saldo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>Copiar ID de usuario</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recargar saldo</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Historial de recargas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID copiado al portapapeles.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>Escribe el correo electrónico de tu cuenta. Te enviaremos un enlace para elegir una contraseña nueva.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>No se puede conectar con la tienda. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>Ningún navegador web pudo abrir esta página.</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Buscar «%1»</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Añadir al carrito</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>En el carrito</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Quitar del carrito</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Jugar la demo</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>No se puede conectar con la tienda. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>Ningún juego coincide con estas palabras.</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>Escribe unas palabras y pulsa Intro.</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>Versión completa</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Título desconocido</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Aquí no hay nada todavía.</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>Ya existe una cuenta con este correo electrónico.</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>Vuelve a escribir la contraseña</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>Espacio suficiente</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>Espacio lleno</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>Jugar a la demo</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>Quitar de la lista de deseos</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>Añadir a la lista de deseos</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Quitar del carrito</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Añadir al carrito</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>Comprar por %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>Editar tu comentario</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Dejar un comentario</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>Me gusta</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>No me gusta</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>No se puede abrir el archivo del juego. Vuelve a descargarlo.</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Tu saldo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>Tras la compra</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recargar saldo</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>Tu comentario</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Dejar un comentario</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>Me gusta</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>No me gusta</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Valoración: %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Idiomas: %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Todavía no hay comentarios.</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 y otros %2 idiomas</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>Da un pulgar arriba o abajo.</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>Comentario enviado.</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>No se puede comprar: ya está en tu colección.</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>Añadido al carrito.</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>Eliminado del carrito.</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>Compra realizada.</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>Añadido a la lista de deseos.</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>Eliminado de la lista de deseos.</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>Iniciando %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>Autor desconocido</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>Editorial desconocida</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recargar saldo</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>Recarga %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Elige un importe</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Ahora mismo no hay importes de recarga disponibles.</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>créditos por</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Pagar con</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Primero elige un importe.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Ahora mismo no hay ningún método de pago disponible.</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Dejar de esperar</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>Tu foto</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>Todavía no hay juegos: aquí aparecerán los que compres.</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>¿Borrar el juego descargado de este dispositivo?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>Todavía no hay juegos</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>Mis juegos</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Has olvidado la contraseña?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condiciones</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>Copiar mi ID</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recargar saldo</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Historial de recargas</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID copiado al portapapeles.</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>Enviar correo de restablecimiento</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Repite la contraseña</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>Adquirido</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Jugar a la demo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>Apoyar de nuevo</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Apoyar</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Lanzamiento</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>Tu saldo no llega al precio de %1: recarga primero.</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Escribe el importe con números.</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>El importe es inferior al precio de %1.</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>El importe supera tu saldo.</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>Escribe un importe entero, sin decimales.</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>No se ha aceptado el pedido.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>Coautor</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*Ya has apoyado o comprado esta obra y puedes jugar la versión completa. Para apoyar de nuevo al autor, usa el botón de donar otra vez.</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*Apoya o compra esta obra para jugar la versión completa.</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>Jugar la versión completa</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>Descargar la versión completa</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>Jugar la demo</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>Descargar la demo</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>¡No hay ningún idioma disponible!</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Título desconocido</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>No hay descripción disponible</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
</context>
</TS>
